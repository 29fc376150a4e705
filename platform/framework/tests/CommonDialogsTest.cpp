// The file, colour and font dialogs, each driven from its own hook: the explorer dialog's
// notifications type a name and press its buttons, the other dialogs are answered as they start.
#include "Framework.h"
#include "ScratchFolder.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Cancels any dialog of the thread that is still up after a while, so a dialog whose script
// never ran fails its test instead of hanging it.
class DialogWatchdog {
public:
    // Without a window, SetTimer ignores the id passed and returns a new one, which KillTimer
    // needs later. The callback runs when this thread dispatches messages, and a modal dialog's
    // own loop does that, so it fires after ten seconds even while DoModal blocks.
    DialogWatchdog() : m_timer(::SetTimer(nullptr, 0, 10000, &Expire)) {}
    ~DialogWatchdog() { ::KillTimer(nullptr, m_timer); }
    // A copy would hold the same timer id, and the first one destroyed would stop the timer for
    // both.
    DialogWatchdog(const DialogWatchdog&) = delete;
    DialogWatchdog& operator=(const DialogWatchdog&) = delete;

private:
    static BOOL CALLBACK CancelDialog(HWND hWnd, LPARAM) {
        char name[16] = "";
        ::GetClassNameA(hWnd, name, sizeof(name));
        // "#32770" is the window class of standard dialog boxes. Other windows of the thread are
        // left alone.
        if (std::string(name) == "#32770")
            ::PostMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
        // TRUE goes on with the enumeration, so nested dialogs are cancelled as well.
        return TRUE;
    }
    static void CALLBACK Expire(HWND, UINT, UINT_PTR, DWORD) {
        ::EnumThreadWindows(::GetCurrentThreadId(), &CancelDialog, 0);
    }
    UINT_PTR m_timer;
};

// Each type is a label and a pattern separated by bars, and a double bar closes the list. Types
// are counted from 1 in nFilterIndex, so the text resource type is 2.
const char kResourceFilter[] =
    "ZV Resource Files (*.zvf)|*.zvf|ZV Text Resource Files (*.zvt)|*.zvt|All Files (*.*)|*.*||";

// A file dialog that runs a script when the explorer dialog is ready.
class CScriptedFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;

    // The box the user types a name in: a combo box in newer explorer dialogs, an edit in older.
    int NameBox() const { return ::GetDlgItem(Explorer(), cmb13) ? cmb13 : edt1; }
    // The hook's own window is a child placed inside the explorer dialog, so the name box, the
    // type list and the buttons belong to its parent.
    HWND Explorer() const { return ::GetParent(m_hWnd); }
    void Type(LPCSTR name) { SetControlText(NameBox(), name); }
    // Posted rather than sent, so the notification being handled returns before the button takes
    // effect. Sending it would close the dialog from inside its own callback.
    void Press(int button) { ::PostMessageA(Explorer(), WM_COMMAND, static_cast<WPARAM>(button), 0); }
    // The index counts from 0, while nFilterIndex counts from 1, so ChooseType(1) is reported as
    // 2. Setting a combo box selection from code sends no notification, so the commands have to
    // follow by hand.
    void ChooseType(int index) {
        HWND types = ::GetDlgItem(Explorer(), cmb1);
        ::SendMessageA(types, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        // What a choice with the mouse sends: the change, then its confirmation.
        for (WORD code : {CBN_SELCHANGE, CBN_SELENDOK})
            ::SendMessageA(Explorer(), WM_COMMAND, MAKEWPARAM(cmb1, code), reinterpret_cast<LPARAM>(types));
    }
    std::vector<std::string> TypesListed() const {
        std::vector<std::string> types;
        HWND box = ::GetDlgItem(Explorer(), cmb1);
        const int count = static_cast<int>(::SendMessageA(box, CB_GETCOUNT, 0, 0));
        // A count of zero or an error value below zero skips the loop and gives an empty list.
        for (int i = 0; i < count; ++i) {
            char text[256] = "";
            ::SendMessageA(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            types.push_back(text);
        }
        return types;
    }

    // The scripts are optional, and an empty one is skipped. They run inside DoModal, so the tests
    // can let them capture local variables by reference.
    std::function<void(CScriptedFileDialog&)> m_onInitDone;
    std::function<void(CScriptedFileDialog&)> m_onTypeChange;
    std::function<BOOL(CScriptedFileDialog&)> m_onFileNameOK;

protected:
    void OnInitDone() override {
        if (m_onInitDone)
            m_onInitDone(*this);
    }
    void OnTypeChange() override {
        if (m_onTypeChange)
            m_onTypeChange(*this);
    }
    // FALSE accepts the name and lets the dialog close; TRUE refuses it and keeps the dialog up.
    // Without a script the name is accepted.
    BOOL OnFileNameOK() override { return m_onFileNameOK ? m_onFileNameOK(*this) : FALSE; }
};

class FileDialog : public ::testing::Test {
protected:
    zvtest::ScratchFolder m_scratch;
    // Initialised from m_scratch, so it has to stay declared after it.
    const std::string m_folder = m_scratch.Path();
    DialogWatchdog m_watchdog;
};

TEST_F(FileDialog, TypedNameAndOkGiveThePathWithTheDefaultExtension) {
    CScriptedFileDialog dialog(FALSE, "zvf", nullptr,
                               OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, kResourceFilter);
    // The structure holds just the pointer, so the string must outlive DoModal; m_folder lives as
    // long as the test.
    dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
    // Starts as true, so the final check fails if the script never ran.
    bool labelShown = true;
    std::vector<std::string> types;
    dialog.m_onInitDone = [&](CScriptedFileDialog& d) {
        types = d.TypesListed();
        d.HideControl(stc3);
        labelShown = ::IsWindowVisible(::GetDlgItem(d.Explorer(), stc3)) != FALSE;
        // Typed without an extension: the default "zvf" turns "plan" into "plan.zvf" in the path
        // and the file name, while the title stays "plan".
        d.Type("plan");
        d.Press(IDOK);
    };
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_STRCASEEQ((m_folder + "\\plan.zvf").c_str(), dialog.GetPathName());
    EXPECT_STREQ("plan.zvf", dialog.GetFileName());
    EXPECT_STREQ("zvf", dialog.GetFileExt());
    EXPECT_STREQ("plan", dialog.GetFileTitle());
    EXPECT_EQ((std::vector<std::string>{"ZV Resource Files (*.zvf)", "ZV Text Resource Files (*.zvt)",
                                        "All Files (*.*)"}),
              types);
    EXPECT_FALSE(labelShown);
}

TEST_F(FileDialog, FiltersWithAndWithoutTheClosingBarsListTheirTypes) {
    const struct {
        const char* filter;
        std::vector<std::string> types;
    } cases[] = {
        {"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", {"Text Files (*.txt)", "All Files (*.*)"}},
        {"Text Files (*.txt)|*.txt", {"Text Files (*.txt)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        CScriptedFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, c.filter);
        std::vector<std::string> types;
        dialog.m_onInitDone = [&](CScriptedFileDialog& d) {
            types = d.TypesListed();
            // The types have been read by now, so the dialog can be dismissed without choosing a
            // file.
            d.Press(IDCANCEL);
        };
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        EXPECT_EQ(c.types, types);
    }
}

TEST_F(FileDialog, ChangingTheTypeTellsTheDialogTheNewIndexWhileItIsUp) {
    CScriptedFileDialog dialog(FALSE, "zvf", nullptr, OFN_HIDEREADONLY, kResourceFilter);
    dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
    std::vector<DWORD> indexes;
    std::string pathWhileUp;
    dialog.m_onInitDone = [](CScriptedFileDialog& d) {
        d.Type("plan.zvf");
        d.ChooseType(1);
        d.Press(IDCANCEL);
    };
    dialog.m_onTypeChange = [&](CScriptedFileDialog& d) {
        indexes.push_back(d.m_ofn.nFilterIndex);
        d.SetDefExt("zvt");
        // Asked for while the explorer dialog still exists and kept for the check after DoModal
        // has returned.
        pathWhileUp = d.GetFolderPath();
    };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // ChooseType sends two commands, but a single type change must be reported, with the one-based
    // index 2.
    EXPECT_EQ(std::vector<DWORD>{2}, indexes);
    EXPECT_STRCASEEQ(m_folder.c_str(), pathWhileUp.c_str());
}

TEST_F(FileDialog, RefusedNameKeepsTheDialogUpUntilOneIsTaken) {
    CScriptedFileDialog dialog(FALSE, "zvf", nullptr, OFN_HIDEREADONLY, kResourceFilter);
    dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
    std::vector<std::string> offered;
    dialog.m_onInitDone = [](CScriptedFileDialog& d) {
        d.Type("first");
        d.Press(IDOK);
    };
    // The first call sees one name, replaces it with "second", presses OK again and refuses. The
    // second call sees two names and accepts. The posted button press arrives only after the
    // refusal has been returned.
    dialog.m_onFileNameOK = [&](CScriptedFileDialog& d) {
        offered.push_back(static_cast<LPCSTR>(d.GetFileName()));
        if (offered.size() > 1)
            return FALSE;
        d.Type("second");
        d.Press(IDOK);
        return TRUE;
    };
    ASSERT_EQ(IDOK, dialog.DoModal()) << "DEBUG " << offered.size() << (offered.empty() ? "" : offered[0]);
    // The names offered carry no extension yet; it appears in the final file name, "second.zvf".
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), offered);
    EXPECT_STREQ("second.zvf", dialog.GetFileName());
}

// A dialog that presses one of its buttons as soon as it starts.
template <class Dialog> class CAnsweredDialog : public Dialog {
public:
    using Dialog::Dialog;
    // Has to be set before DoModal, since it is read while the dialog starts.
    int m_answer = IDOK;

protected:
    BOOL OnInitDialog() override {
        // The base class finishes its setup first. The answer is then posted, so the dialog
        // handles it once its message loop runs.
        const BOOL result = Dialog::OnInitDialog();
        ::PostMessageA(this->m_hWnd, WM_COMMAND, static_cast<WPARAM>(m_answer), 0);
        return result;
    }
};

TEST(ColorDialog, OkGivesTheColourItStartedWithAndCancelSaysSo) {
    DialogWatchdog watchdog;
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        CAnsweredDialog<CColorDialog> dialog(RGB(10, 20, 30), CC_FULLOPEN);
        dialog.m_answer = answer;
        EXPECT_EQ(answer, dialog.DoModal());
        // The colour is compared only after OK, while the custom colours must point to the shared
        // saved array after either answer.
        if (answer == IDOK)
            EXPECT_EQ(RGB(10, 20, 30), dialog.GetColor());
        EXPECT_EQ(CColorDialog::GetSavedCustomColors(), dialog.m_cc.lpCustColors);
    }
}

// The first font family of the screen with a plain name (not a vertical "@" one).
std::string InstalledFace() {
    std::string face;
    HDC screen = ::GetDC(nullptr);
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Captures nothing, so it converts to a plain callback pointer, and the result string travels
    // through the LPARAM. Returning 1 asks for the next font and 0 stops at the first TrueType
    // family whose name does not begin with "@".
    auto first = [](const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM found) -> int {
        if (!(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == '@')
            return 1;
        *reinterpret_cast<std::string*>(found) = font->lfFaceName;
        return 0;
    };
    ::EnumFontFamiliesExA(screen, &wanted, first, reinterpret_cast<LPARAM>(&face), 0);
    ::ReleaseDC(nullptr, screen);
    // Stays empty when no font matches, which the caller checks before using it.
    return face;
}

TEST(FontDialog, OkGivesTheFontItStartedWith) {
    DialogWatchdog watchdog;
    const std::string face = InstalledFace();
    ASSERT_FALSE(face.empty());
    HDC screen = ::GetDC(nullptr);
    LOGFONTA initial{};
    // A negative height means the character height without internal leading. Twelve points at 96
    // dots per inch give 12 * 96 / 72 = 16, so lfHeight becomes -16.
    initial.lfHeight = -MulDiv(12, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, screen);
    initial.lfWeight = FW_BOLD;
    initial.lfItalic = TRUE;
    initial.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE characters including the terminator, so a long name cannot
    // overrun the field.
    lstrcpynA(initial.lfFaceName, face.c_str(), LF_FACESIZE);
    CAnsweredDialog<CFontDialog> dialog(&initial);
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(face, static_cast<LPCSTR>(dialog.GetFaceName()));
    // The size is in tenths of a point, so the 12 points set above come back as 120.
    EXPECT_EQ(120, dialog.GetSize());
    EXPECT_TRUE(dialog.IsBold());
    EXPECT_TRUE(dialog.IsItalic());
    EXPECT_FALSE(dialog.IsUnderline());
}

} // namespace
