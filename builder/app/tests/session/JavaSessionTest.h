// The designer on a Java program of the test's own, as the Java session tests drive it: the
// program's classes written into the scratch folder before the designer starts (and found
// through that folder alone), the frame in front, a picture of the screen when a test fails.
#pragma once

#include "BuilderAppFixture.h"
#include "SessionInput.h"
#include "SessionWindows.h"

#include "CResourceProject.h"
#include "ResourceProjectManager.h"

#include <windows.h>

#include <string>

class JavaSessionTest : public BuilderAppTest {
protected:
    void SetUp() override {
        char directory[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof directory, directory);
        directory_ = directory;
        ::SetEnvironmentVariableA("CLASSPATH", nullptr);
        WriteProgram();
        if (HasFatalFailure())
            return;
        BuilderAppTest::SetUp();
        session::PutInFront(Frame()->GetSafeHwnd());
    }
    void TearDown() override {
        if (HasFailure())
            session::PhotographScreen(PicturePrefix() +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                      "-failed.png");
        if (Frame())
            session::LetGoOfFront(Frame()->GetSafeHwnd());
        BuilderAppTest::TearDown();
        // Opening the project made its directory the current one, which goes with the scratch folder.
        ::SetCurrentDirectoryA(directory_.c_str());
    }
    // The program's class files, written before the designer starts.
    virtual void WriteProgram() = 0;
    // The start of the names of the pictures of failed tests.
    virtual std::string PicturePrefix() const = 0;

    void Command(UINT id) {
        Frame()->SendMessage(WM_COMMAND, id);
        session::Settle();
    }
    CResourceProject* CurrentProject() const { return g_pResourceProjectManager->GetCurrentProject(); }

    std::string directory_;
};
