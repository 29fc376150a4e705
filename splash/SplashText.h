// The texts of the splash window: the installed version and the status line, with their fonts.
#pragma once

#include "GdiHandle.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <string>

constexpr RECT kVersionRect = {180, 180, 330, 210};
constexpr RECT kStatusRect = {10, 266, 343, 296};

class SplashText {
public:
    // The status buffer holds at most this many characters and its terminator.
    static constexpr std::size_t kStatusLength = 95;

    SplashText();

    void CreateSplashFonts();
    // Keeps the first kStatusLength characters of `text` (none for a null text).
    void SetStatus(const char* text);
    const char* Status() const { return status_.data(); }
    // The status as the status line shows it on dc: the whole text when it fits the line, else
    // its start and its end with "..." between them.
    std::string StatusLine(HDC dc) const;

    void DrawSplashInfo(HDC dc) const;
    void DrawSplashText(HDC dc, const RECT& rect, const char* text, bool bold, bool shadow,
                        bool centred) const;

private:
    std::array<char, kStatusLength + 1> status_;
    GdiHandle<HFONT> boldFont_;
    GdiHandle<HFONT> normalFont_;
};
