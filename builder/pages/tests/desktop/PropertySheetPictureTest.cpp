// Leaves build/pictures/builder/property-sheet.png: the property sheet over a selected button, its Basic page
// active and the colour picker open, for a person to look at: the picker's palette shown over the
// sheet beside the colour's image.
#include "BasicPageFixture.h"

#include "ColorPickerIds.h"
#include "FormFixture.h"
#include "PickerScript.h"
#include "TreePictureFixture.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

using pagestest::BasicPageTest;
using pagestest::PickerScript;

namespace {

// The picker's palette is many colours; its buttons show their captions.
void ExpectPickerShown(HWND picker, HWND tree, HTREEITEM colour) {
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(picker));
    RECT shown;
    ::GetWindowRect(picker, &shown);
    EXPECT_GE(picture.Colours(shown), 24) << "no palette drawn";
    pagestest::ExpectTextShown(picture, ::GetDlgItem(picker, IDC_COLOR_DEFAULT));
    zvtest::WindowPixels sheet;
    ASSERT_TRUE(sheet.Read(::GetAncestor(tree, GA_ROOT)));
    pagestest::ExpectImageShown(sheet, tree, colour);
}

TEST_F(BasicPageTest, TheSheetWithTheBasicPageAndThePickerIsPhotographed) {
    const auto settle = [] {
        for (int round = 0; round < 20; ++round) {
            Pump();
            ::Sleep(25);
        }
    };
    zvtest::Widget(first->GetNode()).Bound().Call({zvtest::Procedure("CUSTOMER", "save", "()V")});
    first->LoadFeatureText();
    Select({first});
    Activate(1);
    ::SetWindowPos(form.Surface(), HWND_TOP, 20, 20, 760, 560, SWP_SHOWWINDOW);
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOPMOST, 250, 90, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    HTREEITEM colour = SelectCode(*page, 51);
    RECT item;
    Tree().GetItemRect(colour, &item, TRUE);
    POINT below{item.right + 20, item.top};
    ::ClientToScreen(Tree().GetSafeHwnd(), &below);
    ::SetCursorPos(below.x, below.y);
    settle();

    bool saved = false;
    PickerScript script([&](HWND picker) {
        ::SetWindowPos(picker, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        settle();
        saved = zvtest::SaveWindowPicture(form.Surface(),
                                          zvtest::PictureFolder("builder") + "\\property-sheet.png");
        ExpectPickerShown(picker, Tree().GetSafeHwnd(), colour);
        ::SendDlgItemMessageA(picker, IDC_COLOR_DEFAULT, BM_CLICK, 0, 0);
    });
    PressKey(Tree(), VK_SPACE);
    EXPECT_TRUE(script.Ran());
    EXPECT_TRUE(saved);
}

} // namespace
