// The splash window: the bitmap over its owner, one at a time, and on its timer the way to the tip
// of the day unless the profile switched tips off.
#include "CSplashWnd.h"

#include "IBAppResource.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A main window that counts the tip-of-the-day commands it gets.
class CountingFrame : public CFrameWnd {
public:
    int tips = 0;

protected:
    // The tip command is counted and reported as handled, so no tip dialog comes up during the
    // test; other commands take the usual way.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == ID_TIP_OF_THE_DAY) {
            ++tips;
            return TRUE;
        }
        return CFrameWnd::OnCommand(wParam, lParam);
    }
};

// Gives each test an application object with a profile file of its own and a visible-size owner
// window for the splash. The splash switch and the current splash are static, so TearDown has to
// leave both cleared for the next test.
class CSplashWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<CWinApp>("Splash test");
        profile_ = scratch_.File("builder.ini");
        // The application keeps only the pointer, so the string is a member that outlives it. The
        // full path keeps the settings in the scratch folder.
        app_->m_pszProfileName = profile_.c_str();
        frame_ = new CountingFrame; // deletes itself with its window
        ASSERT_TRUE(frame_->Create(nullptr, "Splash owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        app_->m_pMainWnd = frame_;
        CSplashWnd::EnableSplashScreen(TRUE);
    }
    void TearDown() override {
        // A splash left open goes first, while its owner still exists. Destroying the frame's
        // window also deletes the frame, and the application object goes last.
        if (CSplashWnd* splash = CSplashWnd::Current())
            splash->DestroyWindow();
        CSplashWnd::EnableSplashScreen(FALSE);
        frame_->DestroyWindow();
        app_.reset();
    }

    zvtest::ScratchFolder scratch_;
    std::unique_ptr<CWinApp> app_;
    std::string profile_;
    CountingFrame* frame_ = nullptr;
};

TEST_F(CSplashWndTest, ShowsTheBitmapCentredOverItsOwnerOnceAtATime) {
    CSplashWnd::ShowSplashScreen(frame_);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsWindowVisible());
    EXPECT_EQ(::GetWindow(splash->m_hWnd, GW_OWNER), frame_->m_hWnd);
    CRect window;
    splash->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 400);
    EXPECT_EQ(window.Height(), 240);
    CRect owner;
    frame_->GetWindowRect(&owner);
    // Halving an odd width can shift the centre by a pixel, so one is allowed.
    EXPECT_NEAR(window.CenterPoint().x, owner.CenterPoint().x, 1);

    // A second request while the splash is up must keep the same window instead of making another.
    CSplashWnd::ShowSplashScreen(frame_);
    EXPECT_EQ(CSplashWnd::Current(), splash);
}

TEST_F(CSplashWndTest, ADisabledSplashShowsNothing) {
    CSplashWnd::EnableSplashScreen(FALSE);
    CSplashWnd::ShowSplashScreen(frame_);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(CSplashWndTest, ItsTimerClosesItAndAsksForTheTipOfTheDayUnlessSwitchedOff) {
    struct Case {
        const char* startUp; // the profile's Tip/StartUp, null for none
        int tips;
    };
    // The order matters, because a written value stays in the profile for the next round: the case
    // without an entry has to run first. Only "1" suppresses the tip.
    for (const Case& c : {Case{nullptr, 1}, Case{"0", 1}, Case{"1", 0}}) {
        SCOPED_TRACE(c.startUp ? c.startUp : "none");
        frame_->tips = 0;
        if (c.startUp)
            app_->WriteProfileString("Tip", "StartUp", c.startUp);
        CSplashWnd::ShowSplashScreen(frame_);
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        // The timer message is sent directly, so the test need not wait, and its effects are
        // complete when the call returns.
        CSplashWnd::Current()->SendMessage(WM_TIMER, CSplashWnd::kTimerId);
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_EQ(frame_->tips, c.tips);
    }
}

} // namespace
