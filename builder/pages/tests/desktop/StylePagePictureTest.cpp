// The sheet with the Button page over two selected buttons, photographed as a user sees it.
#include "StylePageFixture.h"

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
}

} // namespace
