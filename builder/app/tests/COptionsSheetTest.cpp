// The preferences sheet: the preferences shown on its pages, edits stored after OK, the period
// of auto-save checked and enabled with its box, and Apply offered once something changed.
#include "COptionsSheet.h"

#include "AfxIds.h"
#include "COptionsSheetIds.h"
#include "CWinApp.h"
#include "MessageBoxHook.h"
#include "ModalScript.h"
#include "PreferenceStore.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// Runs the preferences sheet modally over a preference store made anew for each test, with its
// profile in a scratch folder. A test sets preferences first, then Run loads them into the sheet,
// lets a script edit the pages and stores them back only after OK. The script reads the pages
// while the sheet is up, and the test compares the store afterwards. Message boxes are recorded,
// so refusals can be counted.
class OptionsSheet : public ::testing::Test {
protected:
    // The application keeps a bare pointer into profile_, so that string must not change while
    // app_ is in use.
    OptionsSheet() { app_.m_pszProfileName = profile_.c_str(); }

    // Loads from the store at the start, so a preference set after this call has no effect on the
    // pages shown.
    INT_PTR Run(std::function<void(COptionsSheet&)> script) {
        COptionsSheet sheet;
        sheet.LoadFromPreferences();
        // Must exist before DoModal, which blocks until the script presses a button that closes
        // the sheet.
        ModalScript running(sheet, [&] { script(sheet); });
        const INT_PTR result = sheet.DoModal();
        if (result == IDOK)
            sheet.StoreToPreferences();
        return result;
    }

    zvtest::ScratchFolder scratch_;
    // The order of these members matters: the path is made from scratch_, and app_ points into the
    // path, so each is built after what it needs and destroyed before it.
    std::string profile_ = scratch_.File("zvbuilder.ini");
    CWinApp app_{"zvbuilder"};
    PreferenceStore preferences_;
    zvtest::MessageBoxHook boxes_;
};

// Takes the page itself and not the active one, so a page turned away from can still be read once
// it has been created.
HWND Control(CPropertyPage& page, int id) {
    return ::GetDlgItem(page.GetSafeHwnd(), id);
}

std::string Text(CPropertyPage& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return static_cast<LPCSTR>(text);
}

// BM_CLICK acts like a user's click: it flips the box and notifies the page, which simply setting
// the check mark would not do.
void Click(CPropertyPage& page, int id) {
    ::SendMessageA(Control(page, id), BM_CLICK, 0, 0);
}
} // namespace

TEST_F(OptionsSheet, PagesShowThePreferencesAndOkStoresTheEdits) {
    // These five are set explicitly; the grid height and the boxes clicked below start from the
    // store's defaults.
    preferences_.m_nAutoSaveTime = 7;
    preferences_.m_bShowGrid = 1;
    preferences_.m_nGridWidth = 12;
    preferences_.m_bShowRescuePage = 1;
    preferences_.m_bSortByType = 0;
    std::string caption;
    std::string minutes;
    // A value of -1 is none of the results expected, so a message that went unanswered shows up.
    int spinLow = -1, spinHigh = -1, spinPos = -1;
    std::string gridWidth;
    UINT rescueShown = 0;
    const INT_PTR result = Run([&](COptionsSheet& sheet) {
        char text[64] = "";
        ::GetWindowTextA(sheet.GetSafeHwnd(), text, sizeof(text));
        caption = text;
        minutes = Text(sheet.m_page1, IDC_OPT_AUTOSAVE_TIME);
        // The spin control writes its limits through the two pointers passed in the message.
        HWND spin = Control(sheet.m_page1, IDC_OPT_AUTOSAVE_SPIN);
        ::SendMessageA(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&spinLow),
                       reinterpret_cast<LPARAM>(&spinHigh));
        spinPos = static_cast<int>(::SendMessageA(spin, UDM_GETPOS32, 0, 0));
        // One click turns this box from checked to unchecked, hence the 0 expected for it after
        // OK.
        Click(sheet.m_page1, IDC_OPT_AUTOSAVE_BEFORE_RUN);
        sheet.m_page1.SetDlgItemText(IDC_OPT_AUTOSAVE_TIME, "25");
        // The member names do not match the positions: m_page3 is at index 1 and m_page4 at index
        // 2. A page's window is created when the page is first shown, so its controls are read
        // only after this call.
        sheet.SetActivePage(1);
        gridWidth = Text(sheet.m_page3, IDC_OPT_GRID_WIDTH);
        sheet.m_page3.SetDlgItemText(IDC_OPT_GRID_HEIGHT, "0");
        Click(sheet.m_page3, IDC_OPT_ALIGN_TO_GRID);
        sheet.SetActivePage(2);
        rescueShown = sheet.m_page4.IsDlgButtonChecked(IDC_OPT_SHOW_RESCUE);
        Click(sheet.m_page4, IDC_OPT_SHOW_EVENTS);
        sheet.PressButton(PSBTN_OK);
    });
    ASSERT_EQ(IDOK, result);
    EXPECT_EQ("Preferences", caption);
    EXPECT_EQ("7", minutes);
    EXPECT_EQ(0, spinLow);
    EXPECT_EQ(100, spinHigh);
    EXPECT_EQ(7, spinPos);
    EXPECT_EQ("12", gridWidth);
    EXPECT_EQ(BST_CHECKED, rescueShown);
    EXPECT_EQ(25, preferences_.m_nAutoSaveTime);
    EXPECT_EQ(0, preferences_.m_bAutoSaveBeforeRun);
    EXPECT_EQ(1, preferences_.m_bAlignToGrid);
    // The width was not edited and keeps its 12, while the height typed as 0 ends up as 8.
    EXPECT_EQ(12, preferences_.m_nGridWidth);
    EXPECT_EQ(8, preferences_.m_nGridHeight); // a step of 0 cannot work
    EXPECT_EQ(1, preferences_.m_bShowEventsPage);
    // Never touched by the script, so this and the next value must come through loading and
    // storing unchanged.
    EXPECT_EQ(1, preferences_.m_bShowRescuePage);
    EXPECT_EQ(0, preferences_.m_bSortByType);
    // The grid step of 0 is replaced without a word, unlike a period out of range, which brings up
    // a box.
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(OptionsSheet, PeriodsOutsideOneToAHundredAreRefusedAndThePageStays) {
    // The nearest values outside the limits: 0 lies just below 1, and 101 just above 100.
    for (const char* refused : {"0", "101"}) {
        SCOPED_TRACE(refused);
        boxes_.Clear();
        int activeAfterRefusal = -1;
        const INT_PTR result = Run([&](COptionsSheet& sheet) {
            sheet.m_page1.SetDlgItemText(IDC_OPT_AUTOSAVE_TIME, refused);
            // Leaving the page makes it check its fields. The refusal keeps index 0 active, which
            // is read straight after.
            sheet.SetActivePage(1);
            activeAfterRefusal = sheet.GetActiveIndex();
            // A valid period is needed before OK can close the sheet, and 100 also shows that the
            // upper limit itself is allowed.
            sheet.m_page1.SetDlgItemText(IDC_OPT_AUTOSAVE_TIME, "100");
            sheet.PressButton(PSBTN_OK);
        });
        EXPECT_EQ(IDOK, result);
        EXPECT_EQ(0, activeAfterRefusal);
        // Exactly one box: the refusal was shown once, and the OK that followed raised none.
        ASSERT_EQ(1u, boxes_.Boxes().size());
        EXPECT_EQ("Please enter an integer between 1 and 100.", boxes_.Boxes()[0].text);
        EXPECT_EQ(100, preferences_.m_nAutoSaveTime);
    }
}

TEST_F(OptionsSheet, ThePeriodTakesPartOnlyWhileAutoSaveIsChecked) {
    preferences_.m_bAutoSave = 0;
    std::vector<bool> enabledAtStart, enabledAfterClick;
    // The field, its arrows and the two other controls of that row change together; their number
    // is the length 4 of the vectors compared below.
    const int period[] = {IDC_OPT_AUTOSAVE_TIME, IDC_OPT_AUTOSAVE_SPIN, IDC_OPT_AUTOSAVE_EVERY,
                          IDC_OPT_AUTOSAVE_MIN};
    const INT_PTR result = Run([&](COptionsSheet& sheet) {
        for (int id : period)
            enabledAtStart.push_back(::IsWindowEnabled(Control(sheet.m_page1, id)) != FALSE);
        // The box starts unchecked, so this click checks it and must enable the four controls at
        // once, without leaving the page.
        Click(sheet.m_page1, IDC_OPT_AUTOSAVE);
        for (int id : period)
            enabledAfterClick.push_back(::IsWindowEnabled(Control(sheet.m_page1, id)) != FALSE);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(std::vector<bool>(4, false), enabledAtStart);
    EXPECT_EQ(std::vector<bool>(4, true), enabledAfterClick);
    EXPECT_EQ(0, preferences_.m_bAutoSave); // Cancel stores nothing
}

// Apply is greyed while the pages show the preferences as they are, and becomes available with the
// first change on any page; turning the pages changes nothing.
TEST_F(OptionsSheet, ApplyBecomesAvailableWithTheFirstChangeOnAnyPage) {
    // Selects the whole text and replaces it, which notifies the page of a change just as typing
    // does.
    const auto typeInto = [](CPropertyPage& page, int id, const char* text) {
        HWND edit = Control(page, id);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        ::SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    };
    const struct {
        const char* change;
        // Index of the page that holds the control, which must be active when the change is made.
        int page;
        std::function<void(COptionsSheet&)> make;
    } cases[] = {
        {"a box of the first page", 0,
         [](COptionsSheet& s) { Click(s.m_page1, IDC_OPT_AUTOSAVE_BEFORE_RUN); }},
        {"the minutes typed", 0, [&](COptionsSheet& s) { typeInto(s.m_page1, IDC_OPT_AUTOSAVE_TIME, "25"); }},
        {"the minutes' arrow", 0,
         [](COptionsSheet& s) {
             HWND spin = Control(s.m_page1, IDC_OPT_AUTOSAVE_SPIN);
             RECT area{};
             ::GetClientRect(spin, &area);
             // The up arrow fills the upper half of the control, so a quarter of the height hits
             // its middle: with a height of 20, y is 5. Button down and up are both sent, since
             // the arrow repeats while it is held.
             const LPARAM upper = MAKELPARAM(area.right / 2, area.bottom / 4);
             ::SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, upper);
             ::SendMessageA(spin, WM_LBUTTONUP, 0, upper);
         }},
        {"a box of the form editor's page", 1, [](COptionsSheet& s) { Click(s.m_page3, IDC_OPT_SHOW_GRID); }},
        {"a grid step typed", 1, [&](COptionsSheet& s) { typeInto(s.m_page3, IDC_OPT_GRID_WIDTH, "16"); }},
        {"a page of the property sheet", 2, [](COptionsSheet& s) { Click(s.m_page4, IDC_OPT_SHOW_EVENTS); }},
    };
    // Each case opens a sheet of its own and cancels it, so one change can neither enable Apply
    // for the next case nor reach the store.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The three flags start as the opposite of what is expected, so a script that never ran
        // fails all the checks.
        bool enabledAtStart = true;
        bool enabledAfterTurning = true;
        bool enabledAfterChange = false;
        Run([&](COptionsSheet& sheet) {
            HWND apply = ::GetDlgItem(sheet.GetSafeHwnd(), ID_APPLY_NOW);
            // A missing button counts as not enabled here, but the check after the change would
            // then fail.
            enabledAtStart = apply && ::IsWindowEnabled(apply);
            // Turns through all the pages, so each is created and filled, and ends on the one to
            // be changed: for page 1 the order is 1, 2, 0, 1.
            for (int page : {1, 2, 0, c.page})
                sheet.SetActivePage(page);
            enabledAfterTurning = ::IsWindowEnabled(apply) != FALSE;
            c.make(sheet);
            enabledAfterChange = ::IsWindowEnabled(apply) != FALSE;
            sheet.PressButton(PSBTN_CANCEL);
        });
        EXPECT_FALSE(enabledAtStart);
        EXPECT_FALSE(enabledAfterTurning);
        EXPECT_TRUE(enabledAfterChange);
    }
}
