// The designer on a Java program of the test's own, as the Java session tests drive it: the
// program's classes written into the scratch folder before the designer starts (and found
// through that folder alone), the frame in front, a picture of the screen when a test fails.
#pragma once

#include "FrontFrameTest.h"

#include "CResourceProject.h"
#include "ResourceProjectManager.h"

#include <windows.h>

#include <string>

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

    std::string directory_;
};
