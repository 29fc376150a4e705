// The designer's 7-pixel bit patterns, drawn into a memory bitmap.
#include "DesignerDrawing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DesignerDrawing, BitPatternsAreSevenPixelsWideWithBitSevenLeftmost) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    // The bitmap is made for the screen, since a new memory DC holds a one-pixel monochrome
    // bitmap.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 10, 4);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    RECT all{0, 0, 10, 4};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));

    // Bit 0 of every row is never drawn.
    const unsigned char rows[] = {0x81, 0x7F, 0x03};
    DrawBitPattern(dc, POINT{1, 0}, RGB(0, 0, 0), rows, 3);

    // The origin is x 1, so bit 7 lands on x 1 and bit 1 on x 7. 0x81 leaves one pixel at x 1, its
    // bit 0 dropped; 0x7F fills x 2 to 7; 0x03 leaves x 7. The fourth row stays white because the
    // count is 3.
    const char* expected[] = {"-#--------", "--######--", "-------#--", "----------"};
    for (int y = 0; y < 4; ++y) {
        std::string row;
        for (int x = 0; x < 10; ++x)
            row += ::GetPixel(dc, x, y) == RGB(0, 0, 0) ? '#' : '-';
        EXPECT_EQ(expected[y], row) << "row " << y;
    }
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

} // namespace
