// Property sheets: modal and wizard results, tab texts from the pages' captions, activation, and
// a child sheet losing all its pages and getting one back.
#include "DialogResource.h"
#include "Framework.h"
#include "MessageBoxHook.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs real property sheets and steers them from inside their own message loop. DoModal blocks the
// test, so a page posts itself a message on its first activation, and the handler then runs the
// test's script, which reads texts, presses buttons or ends the sheet. Results leave the script
// through captured locals, which are checked after DoModal returns. A timer ends a sheet that
// stays open, with a code that differs from the results the tests compare. The last test needs no
// script, because a child sheet does not block.
const UINT WM_RUN_SCRIPT = WM_APP + 2;
const UINT_PTR kGiveUpTimer = 78;
const int kGaveUp = -99;

// Counts its activations; the first one runs the page's script from inside the sheet's loop. A
// sheet the script leaves open ends by itself, so a failing test does not hang.
class CScriptedPage : public CPropertyPage {
public:
    using CPropertyPage::CPropertyPage;
    std::function<void(CScriptedPage&)> m_script;
    int m_activations = 0;
    int m_value = 7;
    BOOL m_bHasValue = FALSE;

    BOOL OnSetActive() override {
        // The count rises on every activation, but the script is posted on the first alone, so a
        // script that activates its page again does not start itself twice. Posting, rather than
        // calling, delays the script until the activation has finished.
        if (++m_activations == 1 && m_script) {
            PostMessage(WM_RUN_SCRIPT);
            SetTimer(kGiveUpTimer, 10000);
        }
        return CPropertyPage::OnSetActive();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        // Pages without a value skip the exchange; SettingsSheet turns it on for its first page.
        if (!m_bHasValue)
            return;
        DDX_Text(pDX, IDC_PAGE_VALUE, m_value);
        // The range check must follow the DDX_Text of the same field, since it judges the value
        // just transferred: 3 passes, 12 is refused with a message box.
        DDV_MinMaxInt(pDX, m_value, 1, 9);
    }
    afx_msg LRESULT OnRunScript(WPARAM, LPARAM) {
        m_script(*this);
        return 0;
    }
    afx_msg void OnTimer(UINT_PTR) {
        if (CPropertySheet* sheet = GetSheet())
            sheet->EndDialog(kGaveUp);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptedPage, CPropertyPage)
ON_MESSAGE(WM_RUN_SCRIPT, &CScriptedPage::OnRunScript)
ON_WM_TIMER()
END_MESSAGE_MAP()

std::string TabText(CPropertySheet& sheet, int index) {
    HWND tabs = reinterpret_cast<HWND>(sheet.SendMessage(PSM_GETTABCONTROL));
    char text[64] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    ::SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // The buffer starts empty, so a tab that cannot be read gives "" and not stray bytes.
    return text;
}

int TabCount(CPropertySheet& sheet) {
    HWND tabs = reinterpret_cast<HWND>(sheet.SendMessage(PSM_GETTABCONTROL));
    return static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
}

// Two pages, the first with a value from 1 to 9.
struct SettingsSheet {
    // The pages are declared before the sheet, which keeps pointers to them, so the sheet is
    // destroyed first.
    CScriptedPage one{IDD_PAGE_ONE};
    CScriptedPage two{IDD_PAGE_TWO};
    CPropertySheet sheet{"Settings"};
    SettingsSheet() {
        one.m_bHasValue = TRUE;
        sheet.AddPage(&one);
        sheet.AddPage(&two);
    }
};

TEST(PropertySheets, ModalSheetEndsWithItsButtonsAndShowsThePageCaptions) {
    const struct {
        int button;
        INT_PTR result;
    } cases[] = {{PSBTN_OK, IDOK}, {PSBTN_CANCEL, IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SettingsSheet settings;
        CScriptedPage& one = settings.one;
        CPropertySheet& sheet = settings.sheet;
        std::string tabs;
        std::string valueShown;
        // Capturing by reference is sound here because the script runs within DoModal, while the
        // locals of this round still exist.
        one.m_script = [&](CScriptedPage& page) {
            tabs = TabText(sheet, 0) + "|" + TabText(sheet, 1);
            CString text;
            page.GetDlgItemText(IDC_PAGE_VALUE, text);
            valueShown = static_cast<LPCSTR>(text);
            page.SetDlgItemText(IDC_PAGE_VALUE, "3");
            sheet.PressButton(c.button);
        };
        EXPECT_EQ(c.result, sheet.DoModal());
        EXPECT_EQ("First|Second", tabs);
        EXPECT_EQ("7", valueShown);
        // OK transfers the typed 3 into the member; Cancel drops it, so the initial 7 stays.
        EXPECT_EQ(c.result == IDOK ? 3 : 7, one.m_value);
        EXPECT_EQ(nullptr, sheet.GetSafeHwnd());
        EXPECT_EQ(nullptr, one.GetSafeHwnd());
    }
}

TEST(PropertySheets, RefusedPageValueKeepsTheSheetOnThatPage) {
    zvtest::MessageBoxHook boxes;
    SettingsSheet settings;
    CScriptedPage& one = settings.one;
    CPropertySheet& sheet = settings.sheet;
    CPropertyPage* activeAfterRefusal = nullptr;
    one.m_script = [&](CScriptedPage& page) {
        page.SetDlgItemText(IDC_PAGE_VALUE, "12");
        // Leaving the page validates it first. 12 lies outside 1 to 9, so the switch fails and
        // page one stays active.
        sheet.SetActivePage(1);
        // The active page is noted now, because the sheet's window is gone once DoModal returns.
        activeAfterRefusal = sheet.GetActivePage();
        sheet.EndDialog(IDCANCEL);
    };
    sheet.DoModal();
    EXPECT_EQ(&one, activeAfterRefusal);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Please enter an integer between 1 and 9.", boxes.Boxes()[0].text);
}

TEST(PropertySheets, WizardPageEndsTheSheetWithItsCode) {
    CScriptedPage one(IDD_PAGE_ONE);
    CScriptedPage two(IDD_PAGE_TWO);
    CPropertySheet sheet("Wizard");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.SetWizardMode();
    one.m_script = [&](CScriptedPage&) {
        sheet.SetWizardButtons(PSWIZB_NEXT);
        // Next activates the second page, whose first activation posts the second script; that one
        // ends the wizard.
        sheet.PressButton(PSBTN_NEXT);
    };
    CPropertyPage* activeOnSecond = nullptr;
    two.m_script = [&](CScriptedPage& page) {
        activeOnSecond = sheet.GetActivePage();
        // The code given to the page's EndDialog comes out as the result of the sheet's DoModal.
        page.EndDialog(12323);
    };
    EXPECT_EQ(12323, sheet.DoModal());
    EXPECT_EQ(&two, activeOnSecond);
}

TEST(PropertySheets, ActivatingTheActivePageRunsItsActivationAgain) {
    CScriptedPage one(IDD_PAGE_ONE);
    CPropertySheet sheet("Settings");
    sheet.AddPage(&one);
    int before = 0;
    int after = 0;
    one.m_script = [&](CScriptedPage&) {
        // Both counts are taken inside the script, around the call, so they do not depend on how
        // many activations opening the sheet caused.
        before = one.m_activations;
        sheet.SetActivePage(&one);
        after = one.m_activations;
        sheet.EndDialog(IDCANCEL);
    };
    sheet.DoModal();
    EXPECT_EQ(before + 1, after);
}

TEST(PropertySheets, ChildSheetGoesToNoPagesAndBack) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 400, nullptr,
                                nullptr));
    CScriptedPage one(IDD_PAGE_ONE);
    CScriptedPage two(IDD_PAGE_TWO);
    CPropertySheet sheet;
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.EnableStackedTabs(FALSE);
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, 0));
    EXPECT_TRUE(sheet.GetStyle() & WS_CHILD);
    EXPECT_EQ(parent.GetSafeHwnd(), ::GetParent(sheet));
    // The child sheet still has its OK button, but hidden.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet, IDOK)));
    EXPECT_EQ(&one, sheet.GetActivePage());

    sheet.RemovePage(&one);
    // Removing the first page moves the second to index 0, so this takes out the last one. The two
    // calls also cover removal by pointer and by index.
    sheet.RemovePage(0);
    EXPECT_EQ(0, sheet.GetPageCount());
    EXPECT_EQ(0, TabCount(sheet));
    EXPECT_EQ(nullptr, sheet.GetActivePage());

    sheet.AddPage(&two);
    // A sheet emptied of pages has no active one, so the page added again is activated explicitly
    // before the checks.
    sheet.SetActivePage(&two);
    EXPECT_EQ(1, sheet.GetPageCount());
    EXPECT_EQ(1, TabCount(sheet));
    EXPECT_EQ("Second", TabText(sheet, 0));
    EXPECT_EQ(&two, sheet.GetActivePage());
    // The page's window must again exist beneath the sheet, not just be listed in it.
    EXPECT_TRUE(::IsChild(sheet, two));
}

} // namespace
