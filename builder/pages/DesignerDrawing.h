// Two small drawing routines of the designer, used by the menu editor of forms: 7-pixel-wide
// bit patterns (its check mark and submenu arrow) and the hatched frame of a selected entry.
#pragma once

#include <windows.h>

// The size of the handles that hatched frames are drawn with; the menu editor sets 4 when it
// starts.
extern int g_nDesignerHandleSize;

// Row i of the pattern is byte i; bit 7 is the leftmost pixel and bit 0 is never drawn.
void DrawBitPattern(HDC dc, POINT origin, COLORREF colour, const unsigned char* rows, int rowCount);
void DrawHatchedFrame(HDC dc, const RECT& rect);
