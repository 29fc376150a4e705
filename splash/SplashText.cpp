// Drawing the version and status lines over the logo.
#include "SplashText.h"

#include "InstallString.h"

#include <cstdio>
#include <cstring>

namespace {

// Keeps the status text and two fonts, and draws the version and status lines onto a context that
// already holds the logo. CreateSplashFonts should run before drawing; without a font, the one
// already in the context is used. DrawSplashInfo leads each paint: it reads the version afresh,
// has StatusLine shorten the status, and passes both lines to DrawSplashText.
constexpr int kFontPoints = 8;
constexpr COLORREF kShadowColour = RGB(0, 0, 128);
constexpr COLORREF kGlowColour = RGB(64, 96, 128);

HFONT CreateSplashFont(int height, int weight) {
    return CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Ms Sans Serif");
}

void DrawClipped(HDC dc, int x, int y, const RECT& rect, const char* text, COLORREF colour) {
    SetTextColor(dc, colour);
    ExtTextOutA(dc, x, y, ETO_CLIPPED, &rect, text, static_cast<UINT>(std::strlen(text)), nullptr);
}

int TextWidth(HDC dc, const std::string& text) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// A centred text wider than its line would lose both its ends; its middle goes instead, and a
// pixel is kept free at each edge.
std::string FitToWidth(HDC dc, const std::string& text, int width) {
    const int room = width - 2;
    if (TextWidth(dc, text) <= room)
        return text;
    // `kept` counts the characters that stay, the odd one going to the start: "abcdefghij" with 9
    // kept becomes "abcde...ghij". An empty text has no width and has already returned, so size()
    // - 1 does not wrap.
    for (std::size_t kept = text.size() - 1; kept > 0; --kept) {
        std::string cut = text.substr(0, (kept + 1) / 2) + "..." + text.substr(text.size() - kept / 2);
        if (TextWidth(dc, cut) <= room)
            return cut;
    }
    return "...";
}

} // namespace

SplashText::SplashText() {
    SetStatus("Loading...");
}

void SplashText::CreateSplashFonts() {
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ReleaseDC(nullptr, screen);
    // A negative height asks for character height rather than cell height: 8 points at 96 pixels
    // per inch give -11.
    const int height = -MulDiv(kFontPoints, pixelsPerInch, 72);
    boldFont_.reset(CreateSplashFont(height, FW_BOLD));
    normalFont_.reset(CreateSplashFont(height, FW_NORMAL));
}

void SplashText::SetStatus(const char* text) {
    // strncpy adds no terminator to a text of 95 characters or more; the last byte, cleared here
    // and never copied over, ends it.
    status_.fill('\0');
    if (text)
        std::strncpy(status_.data(), text, kStatusLength);
}

void SplashText::DrawSplashInfo(HDC dc) const {
    SetBkMode(dc, TRANSPARENT);
    // A missing or overlong version only leaves its line out; the status is still drawn.
    if (auto version = ReadInstallString("Version")) {
        char line[kInstallStringBound + 16];
        std::snprintf(line, sizeof line, "Version %s", version->c_str());
        DrawSplashText(dc, kVersionRect, line, true, true, false);
    }
    DrawSplashText(dc, kStatusRect, StatusLine(dc).c_str(), true, false, true);
}

std::string SplashText::StatusLine(HDC dc) const {
    // The width is measured in the bold font because DrawSplashInfo draws the status in bold; the
    // two must stay the same for the cut to fit.
    HGDIOBJ previousFont = boldFont_ ? SelectObject(dc, boldFont_.get()) : nullptr;
    std::string line = FitToWidth(dc, Status(), kStatusRect.right - kStatusRect.left);
    if (previousFont)
        SelectObject(dc, previousFont);
    return line;
}

void SplashText::DrawSplashText(HDC dc, const RECT& rect, const char* text, bool bold, bool shadow,
                                bool centred) const {
    HFONT font = bold ? boldFont_.get() : normalFont_.get();
    HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
    // With TA_CENTER, x is the middle of the text: (10 + 343) / 2 = 176 for the status line.
    const int x = centred ? (rect.left + rect.right) / 2 : rect.left;
    const int y = rect.top;
    SetTextAlign(dc, (centred ? TA_CENTER : TA_LEFT) | TA_TOP);
    // Both offset copies go first so that the white text lies on top of them.
    if (shadow) {
        DrawClipped(dc, x + 1, y + 1, rect, text, kShadowColour);
        DrawClipped(dc, x + 1, y + 2, rect, text, kGlowColour);
    }
    DrawClipped(dc, x, y, rect, text, shadow ? RGB(255, 255, 255) : RGB(0, 0, 0));
    if (previousFont)
        SelectObject(dc, previousFont);
}
