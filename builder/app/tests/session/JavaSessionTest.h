// The designer on a Java program of the test's own, as the Java session tests drive it: the
// program's classes written into the scratch folder before the designer starts (and found
// through that folder alone), the frame in front, a picture of the screen when a test fails.
#pragma once

#include "FrontFrameTest.h"

#include "CResourceProject.h"
#include "PropertyIds.h"
#include "ResourceProjectManager.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>

#include <string>
#include <vector>

class JavaSessionTest : public FrontFrameTest {
protected:
    void SetUp() override {
        char directory[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof directory, directory);
        directory_ = directory;
        ::SetEnvironmentVariableA("CLASSPATH", nullptr);
        WriteProgram();
        if (HasFatalFailure())
            return;
        FrontFrameTest::SetUp();
    }
    void TearDown() override {
        FrontFrameTest::TearDown();
        // Opening the project made its directory the current one, which goes with the scratch folder.
        ::SetCurrentDirectoryA(directory_.c_str());
    }
    // The program's class files, written before the designer starts.
    virtual void WriteProgram() = 0;

    void Command(UINT id) {
        Frame()->SendMessage(WM_COMMAND, id);
        session::Settle();
    }
    CResourceProject* CurrentProject() const { return g_pResourceProjectManager->GetCurrentProject(); }
    // Every Argument item under the item (a form's node, a widget's), in order.
    static void CollectArguments(stobject* item, std::vector<stobject*>& arguments) {
        for (int at = zvf_get_first_prop_position(item); at; at = zvf_get_next_prop_position(item, at)) {
            stobject* child = zvf_item_by_position(item, at);
            if (zvf_get_item_sign(child) == zvid::Argument)
                arguments.push_back(child);
            else if (zvf_get_item_tag(child) == 1 || zvf_get_item_tag(child) == 2)
                CollectArguments(child, arguments);
        }
    }

    std::string directory_;
};
