#include "WindowHelpers.h"

#include <gtest/gtest.h>

namespace {

HWND Popup(int x, int y, int width, int height) {
    return CreateWindowExA(0, "STATIC", "", WS_POPUP, x, y, width, height, nullptr, nullptr, nullptr,
                           nullptr);
}

RECT Rect(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

} // namespace

// A 300 x 100 window over a 200 x 400 owner: wider than the owner, so centred on the screen across;
// lower than the owner, so centred on it down.
TEST(WindowHelpers, CentresOnTheOtherWindowOnlyInTheDirectionsWhereItIsLarger) {
    HWND owner = Popup(50, 60, 200, 400);
    HWND window = Popup(0, 0, 300, 100);
    ASSERT_TRUE(owner && window);
    zvrt_center_window(window, owner);
    RECT placed = Rect(window);
    EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - 300) / 2, placed.left);
    EXPECT_EQ(60 + (400 - 100) / 2, placed.top);
    EXPECT_EQ(300, placed.right - placed.left);

    zvrt_center_window(window, nullptr);
    placed = Rect(window);
    EXPECT_EQ((GetSystemMetrics(SM_CYSCREEN) - 100) / 2, placed.top);
    DestroyWindow(window);
    DestroyWindow(owner);
}
