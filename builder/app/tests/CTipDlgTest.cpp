// The tip of the day: which lines are tips, the order they come in, where the next dialog goes
// on, and a tips file without a single tip.
#include "CTipDlg.h"

#include "IBAppResource.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three tips remain once blank lines and those starting with a semicolon, a space or a tab are
// left out. In "Second\\ntip" the file holds a backslash and an n, which the dialog shows as a
// line break.
const char kTips[] = "; the tips of the builder\r\n"
                     "\r\n"
                     "First tip\r\n"
                     " an indented line is not a tip\r\n"
                     "\tnor is a tabbed one\r\n"
                     "Second\\ntip\r\n"
                     ";Third is commented out\r\n"
                     "Third tip\r\n";

// Steps to the next tip without a window, so the order of tips can be tested on a dialog that was
// never created.
class TipDialog : public CTipDlg {
public:
    explicit TipDialog(const std::string& path) : CTipDlg(nullptr, path.c_str()) {}
    void Next() { OnNextTip(); }
};

class CTipDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<CWinApp>("Tip test");
        profile_ = scratch_.File("builder.ini");
        // Sends the settings to a scratch file, away from the real profile and fresh for each
        // test. The application holds only a pointer into profile_, so that string must not change
        // while a dialog uses it.
        app_->m_pszProfileName = profile_.c_str();
        tips_ = scratch_.File("ZV.TIP");
        Write(kTips);
    }
    // Binary mode keeps the \r\n as written. The temporary stream closes at the end of the
    // statement, so the file is complete before a dialog reads it.
    void Write(const std::string& text) const { std::ofstream(tips_, std::ios::binary) << text; }
    // The tips one dialog shows: its first and then every next one.
    std::vector<std::string> Shown(int count) const {
        // The constructor already picks the first tip, so a count of 1 never calls Next. The
        // dialog dies on return, so the place reached has to be kept outside it.
        TipDialog dialog(tips_);
        std::vector<std::string> tips{static_cast<LPCSTR>(dialog.GetTipText())};
        for (int i = 1; i < count; ++i) {
            dialog.Next();
            tips.push_back(static_cast<LPCSTR>(dialog.GetTipText()));
        }
        return tips;
    }

    zvtest::ScratchFolder scratch_;
    std::unique_ptr<CWinApp> app_;
    std::string profile_;
    std::string tips_;
};

TEST_F(CTipDlgTest, ShowsOnlyTipLinesInOrderWithLineBreaksAndStartsOverAfterTheLast) {
    const std::vector<std::string> expected{"First tip\r\n", "Second\r\ntip\r\n", "Third tip\r\n",
                                            "First tip\r\n"};
    EXPECT_EQ(Shown(4), expected);
}

TEST_F(CTipDlgTest, TheNextDialogGoesOnWhereTheLastStoppedUntilTheFileChanges) {
    // Shows the first and second tips, which leaves the third for the next dialog.
    Shown(2);
    EXPECT_EQ(Shown(1), std::vector<std::string>{"Third tip\r\n"});

    // A file with a new modification time starts at its first tip again.
    Write(std::string("New first tip\r\n") + kTips);
    HANDLE file = CreateFileA(tips_.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    FILETIME later{};
    GetFileTime(file, nullptr, nullptr, &later);
    ULARGE_INTEGER time{{later.dwLowDateTime, later.dwHighDateTime}};
    // File times count units of 100 ns, so 3600 * 10,000,000 adds one hour. Rewriting the file at
    // once might leave too small a difference to notice. The sum is done in 64 bits so that a
    // carry from the low half reaches the high one.
    time.QuadPart += 3600ull * 10000000ull;
    later = {time.LowPart, time.HighPart};
    SetFileTime(file, nullptr, nullptr, &later);
    CloseHandle(file);
    EXPECT_EQ(Shown(1), std::vector<std::string>{"New first tip\r\n"});
}

TEST_F(CTipDlgTest, AFileWithoutTipsShowsNoneAndIsNotReadForever) {
    Write("; only a comment\r\n\r\n   \r\n");
    // The search starts over at the end of the file, so with no tip to find it has to give up
    // after a pass and not loop.
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"", ""}));
}

TEST_F(CTipDlgTest, AMissingFileShowsItsMessageAndDisablesNextTip) {
    DeleteFileA(tips_.c_str());
    TipDialog dialog(tips_);
    CString missing;
    missing.LoadString(IDS_TIPS_FILE_MISSING);
    EXPECT_EQ(dialog.GetTipText(), missing);
    // The message is there before any window exists, but the button can be checked only once the
    // dialog is created.
    ASSERT_TRUE(dialog.Create(IDD_TIP));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_TIP_NEXT)->IsWindowEnabled());
    dialog.DestroyWindow();
}

TEST_F(CTipDlgTest, CloseRemembersWhetherTipsShowAtStartUp) {
    for (const bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        TipDialog dialog(tips_);
        ASSERT_TRUE(dialog.Create(IDD_TIP));
        dialog.CheckDlgButton(IDC_TIP_STARTUP, checked ? BST_CHECKED : BST_UNCHECKED);
        dialog.SendMessage(WM_COMMAND, IDOK);
        // The stored value is the reverse of the box: checked writes 0, unchecked writes 1. The
        // default of -1 matches neither, so a value that was never written fails.
        EXPECT_EQ(app_->GetProfileInt("Tip", "StartUp", -1), checked ? 0 : 1);
        dialog.DestroyWindow();
    }
}

} // namespace
