// The logo of the splash window: bitmap resource 101, its logical palette and the header that
// maps its colours to palette indexes, so the logo keeps its colours on palette displays.
#pragma once

#include "GdiHandle.h"

#include <windows.h>

#include <cstddef>
#include <vector>

class SplashText;

struct SplashLogo {
    GdiHandle<HPALETTE> palette;
    // The logo's BITMAPINFOHEADER followed by the 16-bit palette indexes 0 .. n-1.
    std::vector<unsigned char> indexHeader;
    // The copy of the bitmap resource: header, colour table, pixel bits.
    std::vector<unsigned char> dib;
    std::size_t bitsOffset = 0;
    int resourceId = 101;

    const BITMAPINFOHEADER& Header() const { return *reinterpret_cast<const BITMAPINFOHEADER*>(dib.data()); }
    int Width() const { return Header().biWidth; }
    int Height() const;
};

// Checks a packed DIB and completes its header: a colour count of 0 becomes 2 to the power of the
// bit count (none for 24 bits), an image size of 0 the size of the uncompressed rows. False when
// the header, the colour table or the pixel bits do not fit in the block; else `bitsOffset` is
// where the pixel bits begin.
bool PrepareLogoDib(std::vector<unsigned char>& dib, std::size_t& bitsOffset);

// Loads the logo and sizes the window to it; a logo without palette or index table is shown in
// a message box and ends the process.
void LoadLogoBitmap(HWND window, HINSTANCE instance, SplashLogo& logo);
void CenterSplashWindow(HWND window, const SplashLogo& logo);
// Both take a DIB checked by PrepareLogoDib; none when it has no colour table.
HPALETTE CreateLogoPalette(const std::vector<unsigned char>& dib);
std::vector<unsigned char> BuildPaletteIndexTable(const std::vector<unsigned char>& dib);

void PaintSplash(HWND window, const SplashLogo& logo, const SplashText& text);
