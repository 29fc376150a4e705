// Drawing helpers: fonts by face, size and style bits, the size a text needs, and bitmaps drawn with
// a transparent colour.
#pragma once

#include <windows.h>

// Style bits of a font.
constexpr int ZVRT_FONT_BOLD = 0x1;
constexpr int ZVRT_FONT_ITALIC = 0x2;
constexpr int ZVRT_FONT_UNDERLINE = 0x4;
constexpr int ZVRT_FONT_STRIKEOUT = 0x8;

void zvrt_fill_logfont(LOGFONTA* font, const char* face, int points, int style);
// Creates the font and gives it to the window; the caller owns the font (null when none was made).
HFONT zvrt_make_font(HWND window, const char* face, int points, int style);
SIZE zvrt_text_size(HWND window, HFONT font, const char* text);
// Draws the bitmap at (x, y), leaving its pixels of the transparent colour out.
void zvrt_draw_transparent(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent);
