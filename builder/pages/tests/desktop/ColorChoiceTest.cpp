// The colour picker run modally, and the Basic page's colour chosen with it. The picker closes as
// soon as it loses the activation, so these tests hold the desktop.
#include "BasicPageFixture.h"

#include "CColorPickerDlg.h"
#include "ColorPickerIds.h"
#include "ModalScript.h"
#include "PickerScript.h"
#include "PropertyIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace zvid;
using pagestest::BasicPageTest;
using pagestest::PickerScript;

namespace {

// The picker's tips, for the test to read.
class Picker : public CColorPickerDlg {
public:
    std::string TipOf(int control) {
        CString text;
        m_tips.GetText(text, GetDlgItem(control));
        return static_cast<const char*>(text);
    }
};

// One row of the table: the value the picker starts with, the choice made in it, and what DoModal
// and m_nColor must give afterwards.
struct Choice {
    const char* what;
    int value;
    int listed; // the list's selection when the picker opens
    std::function<void(Picker&)> choose;
    INT_PTR result;
    int chosen;
};

// Empties the queue ten times with 30 ms between, about 300 ms in all, so that messages arriving
// late are taken too.
void DrainMessages() {
    for (int round = 0; round < 10; ++round) {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
        ::Sleep(30);
    }
}

LRESULT Send(Picker& picker, int id, UINT message, WPARAM wParam = 0) {
    return ::SendDlgItemMessageA(picker.GetSafeHwnd(), id, message, wParam, 0);
}

// Sends the notification a control would send its parent, with the control's handle in lParam as
// WM_COMMAND has it.
void Command(Picker& picker, int id, int code) {
    picker.SendMessage(WM_COMMAND, MAKEWPARAM(id, code),
                       reinterpret_cast<LPARAM>(picker.GetDlgItem(id)->m_hWnd));
}

TEST(ColorPicker, EachWayOfChoosingGivesItsColourValue) {
    // The cells lie seven to a row and both row and column count from zero, so this is the first
    // cell's id plus 15.
    const int rowTwoColumnOne = IDC_COLOR_CELL_FIRST + 7 * 2 + 1;
    const Choice choices[] = {
        {"a system colour lists itself; Highlight", static_cast<int>(0x80000005), 5,
         [](Picker& picker) {
             // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the notification has to follow.
             // Index 13 gives 0x8000000D, the high bit plus the index, just as 0x80000005 lists 5.
             Send(picker, IDC_COLOR_SYSTEM, CB_SETCURSEL, 13);
             Command(picker, IDC_COLOR_SYSTEM, CBN_SELCHANGE);
         },
         IDOK, static_cast<int>(0x8000000D)},
        {"an RGB value lists ScrollBar; a palette cell", 0x123456, 0,
         [&](Picker& picker) {
             // A COLORREF holds blue in its third byte, so this tip belongs to the value 0xFF0000
             // expected below.
             EXPECT_EQ("R=0 G=0 B=255", picker.TipOf(rowTwoColumnOne));
             Send(picker, rowTwoColumnOne, BM_CLICK);
         },
         IDOK, 0xFF0000},
        {"the default lists ScrollBar; Default", 0x40000000, 0,
         [](Picker& picker) { Send(picker, IDC_COLOR_DEFAULT, BM_CLICK); }, IDOK, 0x40000000},
        {"losing the activation cancels", 0x123456, 0,
         [](Picker& picker) { picker.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0); }, IDCANCEL, 0x123456},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.what);
        // The window system's news of the last picker's going must not reach the next one.
        DrainMessages();
        Picker picker;
        picker.m_nColor = choice.value;
        // No row expects -1, so a script that never ran fails the comparison.
        int listed = -1;
        // The script is set up before DoModal, which returns only when the picker has closed. It
        // reads the list before choosing, because the choice may change the selection or close the
        // picker.
        ModalScript script(picker, [&] {
            listed = static_cast<int>(Send(picker, IDC_COLOR_SYSTEM, CB_GETCURSEL));
            choice.choose(picker);
        });
        EXPECT_EQ(choice.result, picker.DoModal());
        EXPECT_EQ(choice.listed, listed);
        // After a cancel this is still the starting value, 0x123456 in the last row.
        EXPECT_EQ(choice.chosen, picker.m_nColor);
    }
}

TEST_F(BasicPageTest, AColourFromThePickerGoesToTheFirstWidgetOnly) {
    // Read before the picker opens, to show afterwards that the second widget kept its own colour.
    const int second_colour = second->GetPropInt(Properties, Window, Color);
    SelectCode(*page, 51);
    // The script must be waiting before Space is pressed, since that key opens the picker on the
    // selected colour item.
    PickerScript script(
        [](HWND picker) { ::SendDlgItemMessageA(picker, IDC_COLOR_CELL_FIRST + 7 * 2 + 1, BM_CLICK, 0, 0); });
    PressKey(Tree(), VK_SPACE);
    EXPECT_TRUE(script.Ran());
    EXPECT_EQ(0xFF0000, first->GetPropInt(Properties, Window, Color));
    EXPECT_EQ(second_colour, second->GetPropInt(Properties, Window, Color));
    LOGBRUSH brush{};
    // The assertion ends the test before GetObject would be asked about a null brush.
    ASSERT_NE(nullptr, first->GetBackgroundBrush());
    ::GetObjectA(first->GetBackgroundBrush(), sizeof brush, &brush);
    EXPECT_EQ(COLORREF{0xFF0000}, brush.lbColor) << "the designer window paints with it";
}

} // namespace
