// The sheet with the integer Edit page over two selected integer fields, with a range typed on it,
// photographed as a user sees it: the property tree's images drawn, the typed values shown, the
// selected row highlighted.
#include "StylePageFixture.h"
#include "TreePictureFixture.h"

#include "WidgetKind.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

using pagestest::StylePageTest;

namespace {

TEST_F(StylePageTest, TheIntegerEditPageOverSelectedFieldsIsPhotographed) {
    Open(zvkind::EditInt, 14);
    SetStyle(first, WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL);
    Page()->LoadProperties();
    for (const auto& typed :
         {std::make_pair(34, "1"), std::make_pair(35, "100"), std::make_pair(38, "Pick 1 to 100")})
        EditLabel(Tree(), TreePage().FindItemByCode(typed.first), typed.second);
    Activate(32);
    ::SetWindowPos(form.Surface(), HWND_TOP, 20, 20, 760, 560, SWP_SHOWWINDOW);
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOPMOST, 250, 90, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SelectCode(TreePage(), 34);
    for (int round = 0; round < 20; ++round) {
        Pump();
        ::Sleep(25);
    }
    EXPECT_TRUE(
        zvtest::SaveWindowPicture(form.Surface(), zvtest::PictureFolder("builder") + "\\edit-int-page.png"));
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(form.Surface()));
    pagestest::ExpectShownImages(picture, Tree().GetSafeHwnd());
    pagestest::ExpectSelectionShown(picture, Tree().GetSafeHwnd(), TreePage().FindItemByCode(34));
    pagestest::ExpectTextShown(picture, Tree().GetSafeHwnd());
}

} // namespace
