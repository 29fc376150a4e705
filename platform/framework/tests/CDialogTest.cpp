// Dialogs: the modal loop and its result, and the exchange of the controls' data with validation.
#include "DialogResource.h"
#include "Framework.h"
#include "MessageBoxHook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The WM_APP range is for an application's private messages, so this one cannot collide with those
// of the system or the standard controls.
const UINT WM_RUN_SCRIPT = WM_APP + 1;
const UINT_PTR kGiveUpTimer = 77;
// No test expects this value, so a timed-out dialog shows up as a wrong DoModal result wherever
// that result is compared.
const int kGaveUp = -99;

// Runs a script inside the modal loop once the dialog is up; a dialog the script leaves open
// ends by itself, so a failing test does not hang.
class CScriptedDialog : public CDialog {
public:
    using CDialog::CDialog;
    // Runs at most once per posted WM_RUN_SCRIPT. It may be empty, in which case the dialog waits
    // for the timer.
    std::function<void(CScriptedDialog&)> m_script;

    // The message is posted rather than sent, so the script starts from the modal loop after
    // initialisation has returned. By then the members have reached the controls.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        PostMessage(WM_RUN_SCRIPT);
        // The interval is in milliseconds, so a dialog that is left open ends after ten seconds.
        SetTimer(kGiveUpTimer, 10000);
        return TRUE;
    }
    afx_msg LRESULT OnRunScript(WPARAM, LPARAM) {
        if (m_script)
            m_script(*this);
        return 0;
    }
    afx_msg void OnTimer(UINT_PTR) { EndDialog(kGaveUp); }
    std::string Text(int id) {
        CString text;
        GetDlgItemText(id, text);
        return static_cast<LPCSTR>(text);
    }
    // Goes straight to the control's window by its ID and returns the control's own answer, so the
    // tests see the real state and not what the framework believes.
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptedDialog, CDialog)
ON_MESSAGE(WM_RUN_SCRIPT, &CScriptedDialog::OnRunScript)
ON_WM_TIMER()
END_MESSAGE_MAP()

// The name edit as an object of its own: it logs each character before the edit takes it.
class CLoggingEdit : public CWnd {
public:
    // Not owned. It must be set before the first character arrives, because OnChar uses it without
    // a check.
    std::vector<std::string>* m_log = nullptr;
    // The text is read before Default() runs, so each entry shows what the edit held without the
    // new character.
    afx_msg void OnChar(UINT nChar, UINT, UINT) {
        m_log->push_back("object sees " + std::string(1, static_cast<char>(nChar)) + " with text '" + Text() +
                         "'");
        // Passes the message on to the edit's own window procedure. Without this call the
        // character would be logged but would not appear in the text.
        Default();
    }
    std::string Text() const {
        CString text;
        GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLoggingEdit, CWnd)
ON_WM_CHAR()
END_MESSAGE_MAP()

class CDataDialog : public CScriptedDialog {
public:
    // The member values below are the ones the first exchange puts into the controls. Most differ
    // from zero or empty, so that a control that was left alone is noticed.
    CDataDialog() : CScriptedDialog(IDD_DATA) {}
    CString m_name = "first";
    int m_count = 5;
    int m_flag = BST_CHECKED;
    // Zero-based position within the radio group, not a control ID: 0 is IDC_RADIO_A, 1 is
    // IDC_RADIO_B and 2 is IDC_RADIO_C.
    int m_radio = 1;
    int m_kind = 2;
    CString m_entry = "beta";
    CLoggingEdit m_nameEdit;
    int m_nameChanges = 0;
    std::vector<std::string> m_log;

    // The lists are filled before the base class is called, because the exchange it starts selects
    // entries by index and by text, and these must already exist. The log pointer is set first for
    // the same reason: the exchange attaches m_nameEdit.
    BOOL OnInitDialog() override {
        for (LPCSTR kind : {"zero", "one", "two", "three"})
            Send(IDC_KIND, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kind));
        // "beta" is also a prefix of "betamax", which lets the test tell an exact match from a
        // prefix match.
        for (LPCSTR entry : {"alpha", "beta", "betamax", "gamma"})
            Send(IDC_ENTRIES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        m_nameEdit.m_log = &m_log;
        return CScriptedDialog::OnInitDialog();
    }
    // Serves both directions: members to controls when the dialog opens or on UpdateData(FALSE),
    // and controls to members on OK. The range check must directly follow the exchange of m_count,
    // since a refusal sets the focus to the control that was exchanged last.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_NAME, m_nameEdit);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDV_MinMaxInt(pDX, m_count, 0, 100);
        DDX_Check(pDX, IDC_FLAG, m_flag);
        DDX_Radio(pDX, IDC_RADIO_A, m_radio);
        DDX_CBIndex(pDX, IDC_KIND, m_kind);
        DDX_LBString(pDX, IDC_ENTRIES, m_entry);
    }
    // Counts the EN_CHANGE notifications of the name edit, which show whether its text was set.
    afx_msg void OnNameChange() { ++m_nameChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDataDialog, CScriptedDialog)
ON_EN_CHANGE(IDC_NAME, &CDataDialog::OnNameChange)
END_MESSAGE_MAP()

TEST(DataExchange, MembersReachTheControlsAndComeBackOnOk) {
    // The script runs inside DoModal. It first records what the controls show, then changes each
    // of them and presses OK, so one run covers both directions of the exchange.
    CDataDialog dialog;
    struct Seen {
        std::string name, count, kind;
        LRESULT flag, radioA, radioB, radioC, entry;
    } seen{};
    dialog.m_script = [&](CScriptedDialog& d) {
        seen = {d.Text(IDC_NAME),
                d.Text(IDC_COUNT),
                d.Text(IDC_KIND),
                d.Send(IDC_FLAG, BM_GETCHECK),
                d.Send(IDC_RADIO_A, BM_GETCHECK),
                d.Send(IDC_RADIO_B, BM_GETCHECK),
                d.Send(IDC_RADIO_C, BM_GETCHECK),
                d.Send(IDC_ENTRIES, LB_GETCURSEL)};
        d.SetDlgItemText(IDC_NAME, "second");
        // The blanks around the number are deliberate: the exchange has to skip them and still
        // deliver 42.
        d.SetDlgItemText(IDC_COUNT, " 42 ");
        d.Send(IDC_FLAG, BM_SETCHECK, BST_UNCHECKED);
        d.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_C, IDC_RADIO_C);
        d.Send(IDC_KIND, CB_SETCURSEL, 0);
        // Index 2 is "betamax", so m_entry has to come back as that text and not as an index.
        d.Send(IDC_ENTRIES, LB_SETCURSEL, 2);
        // Sent rather than posted, so the values are read back into the members before this call
        // returns.
        d.SendMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("first", seen.name);
    EXPECT_EQ("5", seen.count);
    EXPECT_EQ("two", seen.kind);
    EXPECT_EQ(BST_CHECKED, seen.flag);
    EXPECT_EQ(BST_UNCHECKED, seen.radioA);
    EXPECT_EQ(BST_CHECKED, seen.radioB);
    EXPECT_EQ(BST_UNCHECKED, seen.radioC);
    EXPECT_EQ(1, seen.entry) << "the exact entry, not the first with that prefix";
    EXPECT_STREQ("second", dialog.m_name);
    EXPECT_EQ(42, dialog.m_count);
    EXPECT_EQ(BST_UNCHECKED, dialog.m_flag);
    // IDC_RADIO_C was checked, and it is the third button of the group, hence 2.
    EXPECT_EQ(2, dialog.m_radio);
    EXPECT_EQ(0, dialog.m_kind);
    EXPECT_STREQ("betamax", dialog.m_entry);
    // DoModal destroys the window before it returns, while the dialog object and its members live
    // on and can still be read.
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
    EXPECT_EQ(nullptr, dialog.m_nameEdit.GetSafeHwnd()) << "the control object lets go of the destroyed edit";
}

TEST(DataExchange, UnchangedTextIsNotSetAgain) {
    CDataDialog dialog;
    // Both counters start at -1, a value no count can have, so a script that did not run cannot
    // pass for "no change".
    int changesWhenUnchanged = -1;
    int changesAfterNewName = -1;
    dialog.m_script = [&](CScriptedDialog&) {
        // Opening the dialog may already have produced notifications, so the count starts afresh
        // here. Two updates with the same name must leave it at 0, and the update after the name
        // becomes "other" must raise it to 1.
        dialog.m_nameChanges = 0;
        dialog.UpdateData(FALSE);
        dialog.UpdateData(FALSE);
        changesWhenUnchanged = dialog.m_nameChanges;
        dialog.m_name = "other";
        dialog.UpdateData(FALSE);
        changesAfterNewName = dialog.m_nameChanges;
        // Ends the dialog directly, without the exchange that OK would start.
        dialog.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(0, changesWhenUnchanged);
    EXPECT_EQ(1, changesAfterNewName);
}

// Each WM_CHAR reaches the attached object first and the edit second. The edit is empty when 'x'
// arrives and holds "x" when 'y' arrives, and the two log entries prove that order.
TEST(DataExchange, ControlObjectHandlesItsMessagesBeforeTheControl) {
    CDataDialog dialog;
    bool attached = false;
    dialog.m_script = [&](CScriptedDialog& d) {
        // FromHandlePermanent finds objects that were really attached to a window and makes no
        // temporary one, so equality proves that the exchange attached m_nameEdit.
        attached = CWnd::FromHandlePermanent(::GetDlgItem(d, IDC_NAME)) == &dialog.m_nameEdit;
        // Removes the initial "first", so the log starts from an empty text.
        d.Send(IDC_NAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        d.Send(IDC_NAME, WM_CHAR, 'x');
        d.Send(IDC_NAME, WM_CHAR, 'y');
        d.EndDialog(IDCANCEL);
    };
    dialog.DoModal();
    EXPECT_TRUE(attached);
    EXPECT_EQ((std::vector<std::string>{"object sees x with text ''", "object sees y with text 'x'"}),
              dialog.m_log);
}

TEST(DataExchange, RefusedValuesKeepTheDialogOpenAndFocusTheirControl) {
    // "101" and "-1" are integers and fail at the range check. The others fail earlier, at the
    // conversion: "12abc" has trailing letters, "99999999999" does not fit into an int, and the
    // empty text holds no number.
    const struct {
        const char* text;
        const char* box;
    } cases[] = {
        {"101", "Please enter an integer between 0 and 100."},
        {"-1", "Please enter an integer between 0 and 100."},
        {"12abc", "Please enter an integer."},
        {"99999999999", "Please enter an integer."},
        {"", "Please enter an integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Created before the dialog, so it is in place for the whole modal loop and the error box
        // can be recorded without a user.
        zvtest::MessageBoxHook boxes;
        CDataDialog dialog;
        bool stillOpen = false;
        bool countFocused = false;
        dialog.m_script = [&](CScriptedDialog& d) {
            d.SetDlgItemText(IDC_COUNT, c.text);
            d.SendMessage(WM_COMMAND, IDOK);
            // The refused OK has been handled completely when SendMessage returns, so visibility
            // and focus can be checked at once.
            stillOpen = ::IsWindowVisible(d) != FALSE;
            countFocused = ::GetFocus() == ::GetDlgItem(d, IDC_COUNT);
            d.EndDialog(IDCANCEL);
        };
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(countFocused);
        // One refusal gives one box: after a failed conversion the range check must not add its
        // own.
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(c.box, boxes.Boxes()[0].text);
    }
}

// A template without controls, built in memory.
std::vector<DWORD> EmptyTemplate() {
    // DWORD elements give the alignment that a dialog template needs. The 64 zeroed bytes leave
    // room behind the header for the three words named below, and the item count stays 0.
    std::vector<DWORD> buffer(16, 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(buffer.data());
    header->style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Sizes in a template are dialog units, not pixels, so the tests measure the window instead of
    // relying on these numbers.
    header->cx = 100;
    header->cy = 50;
    return buffer; // menu, class and title all zero words
}

// EndDialog records the result and lets the loop finish after the current handler returns. The
// second call therefore still finds the dialog running and replaces 5 with 12345.
TEST(ModalDialog, TheLastEndDialogCodeWins) {
    const std::vector<DWORD> dialogTemplate = EmptyTemplate();
    CScriptedDialog dialog;
    dialog.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data()));
    dialog.m_script = [](CScriptedDialog& d) {
        d.EndDialog(5);
        d.EndDialog(12345);
    };
    EXPECT_EQ(12345, dialog.DoModal());
}

TEST(ModalDialog, OwnerIsDisabledWhileItRunsAndEnabledAfter) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
    const std::vector<DWORD> dialogTemplate = EmptyTemplate();
    CScriptedDialog dialog;
    dialog.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data()), &owner);
    // Both variables start with the opposite of what is expected, so the checks fail if the script
    // does not run.
    BOOL enabledDuring = TRUE;
    HWND ownerSeen = nullptr;
    dialog.m_script = [&](CScriptedDialog& d) {
        enabledDuring = owner.IsWindowEnabled();
        ownerSeen = ::GetWindow(d, GW_OWNER);
        // WM_CLOSE ends the dialog in the same way as Cancel, which is why IDCANCEL is expected.
        d.SendMessage(WM_CLOSE);
    };
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_FALSE(enabledDuring);
    EXPECT_EQ(owner.GetSafeHwnd(), ownerSeen);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// A dialog that its own initialisation may place.
class CPlacingDialog : public CScriptedDialog {
public:
    bool m_placeItself = false;
    // The move happens before the base class is called, so the window already has its own position
    // when the framework decides whether to centre it.
    BOOL OnInitDialog() override {
        if (m_placeItself)
            SetWindowPos(nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return CScriptedDialog::OnInitDialog();
    }
};

TEST(ModalDialog, OpensCentredOverItsOwnerUnlessItsInitialisationPlacedIt) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, 200, 150, 500, 400, nullptr, nullptr));
    // A hidden owner is no place to centre on: the dialog would go to the screen's middle.
    owner.ShowWindow(SW_SHOWNOACTIVATE);
    const std::vector<DWORD> dialogTemplate = EmptyTemplate();
    for (const bool placeItself : {false, true}) {
        CPlacingDialog dialog;
        dialog.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data()), &owner);
        dialog.m_placeItself = placeItself;
        CRect shown;
        dialog.m_script = [&](CScriptedDialog& d) {
            // Screen coordinates, like the owner's position and size given to CreateEx, so the two
            // can be compared directly.
            d.GetWindowRect(&shown);
            d.SendMessage(WM_CLOSE);
        };
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        // Half of the spare room goes on each side of the dialog. If it were 200 pixels wide, its
        // left edge would be 200 + (500 - 200) / 2 = 350. A dialog that placed itself must stay at
        // (10, 20).
        const CPoint expected =
            placeItself ? CPoint(10, 20)
                        : CPoint(200 + (500 - shown.Width()) / 2, 150 + (400 - shown.Height()) / 2);
        EXPECT_EQ(expected.x, shown.left) << "placed itself: " << placeItself;
        EXPECT_EQ(expected.y, shown.top) << "placed itself: " << placeItself;
    }
}

// Reads every entry of a combo box or a list box. Both kinds follow the same pattern of count,
// length and text, so the caller passes the three messages that suit the control.
std::vector<std::string> Entries(CScriptedDialog& d, int id, UINT count, UINT lengthOf, UINT textOf) {
    std::vector<std::string> entries;
    for (LRESULT i = 0; i < d.Send(id, count); ++i) {
        // The length leaves out the terminating zero. The control writes that zero as well, and it
        // lands on the terminator that std::string keeps behind its characters.
        std::string text(static_cast<size_t>(d.Send(id, lengthOf, static_cast<WPARAM>(i))), '\0');
        d.Send(id, textOf, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        entries.push_back(text);
    }
    return entries;
}

// In the second case the entry before the fault is kept and the other list stays empty. The dialog
// still opens and returns the script's IDOK, so damaged data costs entries but not the dialog.
TEST(DialogInitialData, FillsListsFromTheTemplatesDataUpToAnyFault) {
    const struct {
        UINT id;
        std::vector<std::string> alignments;
        std::vector<std::string> choices;
    } cases[] = {
        {IDD_INITIAL_DATA, {"Top", "Center", "Bottom"}, {"One"}},
        {IDD_TRUNCATED_DATA, {"Kept"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CScriptedDialog dialog(c.id);
        std::vector<std::string> alignments;
        std::vector<std::string> choices;
        dialog.m_script = [&](CScriptedDialog& d) {
            alignments = Entries(d, IDC_ALIGNMENT, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
            choices = Entries(d, IDC_CHOICES, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
            d.EndDialog(IDOK);
        };
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.alignments, alignments);
        EXPECT_EQ(c.choices, choices);
    }
}

// With no template to load there is no window and no loop, and DoModal reports this with -1.
TEST(ModalDialog, MissingTemplateFails) {
    CDialog dialog(4321);
    EXPECT_EQ(-1, dialog.DoModal());
}

} // namespace
