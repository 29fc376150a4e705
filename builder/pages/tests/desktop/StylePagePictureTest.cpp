// The sheet with the Button page over two selected buttons, photographed as a user sees it: the
// property tree's images drawn, its selected row highlighted, the binding's check box shown.
#include "PropertyPagesIds.h"
#include "StylePageFixture.h"
#include "TreePictureFixture.h"

#include "WidgetKind.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

using pagestest::StylePageTest;

namespace {

TEST_F(StylePageTest, TheButtonPageOverSelectedButtonsIsPhotographed) {
    Open(zvkind::Button, 6);
    SetStyle(first, WS_VISIBLE | BS_MULTILINE | BS_CENTER);
    Page()->LoadProperties();
    ::SetWindowPos(form.Surface(), HWND_TOP, 20, 20, 760, 560, SWP_SHOWWINDOW);
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOPMOST, 250, 90, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SelectCode(TreePage(), 16);
    for (int round = 0; round < 20; ++round) {
        Pump();
        ::Sleep(25);
    }
    EXPECT_TRUE(
        zvtest::SaveWindowPicture(form.Surface(), zvtest::PictureFolder("builder") + "\\button-page.png"));
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(form.Surface()));
    pagestest::ExpectShownImages(picture, Tree().GetSafeHwnd());
    pagestest::ExpectSelectionShown(picture, Tree().GetSafeHwnd(), TreePage().FindItemByCode(16));
    pagestest::ExpectTextShown(picture, ::GetDlgItem(Page()->GetSafeHwnd(), IDC_DEFINED_CHANGE));
}

} // namespace
