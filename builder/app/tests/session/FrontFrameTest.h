// The designer's frame in front of every other window, at the size of the session's desktop, while
// a session test drives it, and a picture of the screen when the test fails.
#pragma once

#include "BuilderAppFixture.h"
#include "SessionInput.h"
#include "SessionWindows.h"

#include <string>

class FrontFrameTest : public BuilderAppTest {
protected:
    void SetUp() override {
        BuilderAppTest::SetUp();
        if (!HasFatalFailure())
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
    }
    // The start of the names of the pictures of failed tests.
    virtual std::string PicturePrefix() const = 0;
};
