/*
 * Checks font and bitmap helpers against real GDI objects. Font descriptions are compared field by
 * field, a made font is read back from its window, and transparent drawing is checked pixel by
 * pixel in memory bitmaps. The tests release the windows, fonts, bitmaps and device contexts they
 * use, in an order GDI permits.
 */
#include "DrawingHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(DrawingHelpers, FontDescriptionsFollowSizeAndStyleBits) {
    struct Case {
        int style;
        LONG weight;
        BYTE italic, underline, strikeOut;
    } cases[] = {
        {0, 400, 0, 0, 0},
        {ZVRT_FONT_BOLD | ZVRT_FONT_ITALIC, 700, 1, 0, 0},
        {ZVRT_FONT_UNDERLINE | ZVRT_FONT_STRIKEOUT, 400, 0, 1, 1},
    };
    HDC screen = GetDC(nullptr);
    int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        LOGFONTA font;
        // Filled with a non-zero pattern so that a field the helper leaves unset shows up, such as
        // lfWidth or lfCharSet, which must be 0.
        std::memset(&font, 0x5A, sizeof font);
        zvrt_fill_logfont(&font, "MS Sans Serif", 12, c.style);
        EXPECT_STREQ("MS Sans Serif", font.lfFaceName);
        if (pixelsPerInch == 96) {
            // 12 points at 96 pixels per inch are 12 * 96 / 72 = 16 pixels. A negative height asks
            // for the character height, without internal leading.
            EXPECT_EQ(-16, font.lfHeight);
        }
        EXPECT_EQ(-MulDiv(12, pixelsPerInch, 72), font.lfHeight);
        EXPECT_EQ(c.weight, font.lfWeight);
        EXPECT_EQ(c.italic, font.lfItalic);
        EXPECT_EQ(c.underline, font.lfUnderline);
        EXPECT_EQ(c.strikeOut, font.lfStrikeOut);
        EXPECT_EQ(0, font.lfWidth);
        EXPECT_EQ(0, font.lfCharSet);
    }
}

TEST(DrawingHelpers, AMadeFontIsGivenToTheWindow) {
    HWND edit = CreateWindowExA(0, "EDIT", "", 0, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, edit);
    HFONT font = zvrt_make_font(edit, "Arial", 10, ZVRT_FONT_BOLD);
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(edit, WM_GETFONT, 0, 0));
    SIZE size = zvrt_text_size(edit, font, "Balance");
    EXPECT_GT(size.cx, 0);
    EXPECT_GT(size.cy, 0);
    // The window goes first because it still uses the font; an edit control does not own the font
    // it is given, so the caller deletes it.
    DestroyWindow(edit);
    DeleteObject(font);
}

namespace {

// A 32-bit top-down bitmap whose pixels the test can read and write.
HBITMAP Pixels(int width, int height, std::uint32_t** bits) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The pixel memory belongs to the bitmap, so the pointer is valid until the bitmap is deleted.
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(bits), nullptr, 0);
}

} // namespace

TEST(DrawingHelpers, TransparentPixelsLeaveTheTargetAsItWas) {
    // Pixels are stored as 0xRRGGBB, while RGB() puts red in the low byte. Magenta has the same
    // value in both.
    constexpr std::uint32_t blue = 0x0000FF, red = 0xFF0000, magenta = 0xFF00FF;
    std::uint32_t* target = nullptr;
    std::uint32_t* source = nullptr;
    HBITMAP targetBitmap = Pixels(4, 1, &target);
    HBITMAP sourceBitmap = Pixels(2, 1, &source);
    ASSERT_TRUE(targetBitmap && sourceBitmap);
    for (int i = 0; i < 4; ++i)
        target[i] = blue;
    source[0] = magenta;
    source[1] = red;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, targetBitmap);
    // Drawn at x = 1, source[0] falls on target[1] and source[1] on target[2]; target[3] lies
    // beyond the source.
    zvrt_draw_transparent(dc, sourceBitmap, 1, 0, RGB(255, 0, 255));
    // GDI may batch drawing calls, so they are flushed before the pixels are read directly.
    GdiFlush();
    EXPECT_EQ(blue, target[1] & 0xFFFFFF);
    EXPECT_EQ(red, target[2] & 0xFFFFFF);
    EXPECT_EQ(blue, target[3] & 0xFFFFFF);

    // The target's own colours are left as they were.
    SetTextColor(dc, RGB(0, 255, 0));
    zvrt_draw_transparent(dc, sourceBitmap, 0, 0, RGB(255, 0, 255));
    EXPECT_EQ(RGB(0, 255, 0), GetTextColor(dc));
    // A bitmap cannot be deleted while it is selected into a device context, so the former one is
    // put back first.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(targetBitmap);
    DeleteObject(sourceBitmap);
}
