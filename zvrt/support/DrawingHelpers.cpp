// Fonts, text sizes and transparent bitmaps. A Java program's text may hold any script, which a
// bitmap face of one code page cannot draw: its forms' windows are given an outline face instead,
// whose linked fonts draw the letters it lacks, the same for every kind of window.
#include "DrawingHelpers.h"

#include "HostText.h"

#include <cstring>
#include <map>
#include <string>

namespace {

// The screen's resolution is fixed for the life of a process that does not declare itself aware of
// resolution changes, and asking the screen's context for it costs a call into the window server
// under Wine for every widget of a form.
int ScreenPixelsPerInch() {
    static const int pixels = [] {
        HDC screen = GetDC(nullptr);
        int value = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return value;
    }();
    return pixels;
}

// Whether the face the description asks for is drawn from outlines, which the system links other
// fonts to for the letters the face lacks; a bitmap face holds the letters of one code page only.
// Asked once for each face.
bool IsOutlineFace(const LOGFONTA& description) {
    static std::map<std::string, bool> outline;
    auto known = outline.find(description.lfFaceName);
    if (known != outline.end())
        return known->second;
    bool result = false;
    HFONT font = CreateFontIndirectA(&description);
    HDC screen = GetDC(nullptr);
    TEXTMETRICA metrics;
    if (font && screen) {
        HGDIOBJ previous = SelectObject(screen, font);
        result =
            GetTextMetricsA(screen, &metrics) && (metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR));
        SelectObject(screen, previous);
    }
    if (screen)
        ReleaseDC(nullptr, screen);
    if (font)
        DeleteObject(font);
    outline[description.lfFaceName] = result;
    return result;
}

// The outline face of the system's dialogs, in the size and style asked for.
void TakeShellFace(LOGFONTA& description) {
    lstrcpynA(description.lfFaceName, "MS Shell Dlg 2", LF_FACESIZE);
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_PRECIS;
}

} // namespace

void zvrt_fill_logfont(LOGFONTA* font, const char* face, int points, int style) {
    std::memset(font, 0, sizeof *font);
    if (face)
        lstrcpynA(font->lfFaceName, face, LF_FACESIZE);
    font->lfHeight = -MulDiv(points, ScreenPixelsPerInch(), 72);
    font->lfWeight = (style & ZVRT_FONT_BOLD) ? FW_BOLD : FW_NORMAL;
    font->lfItalic = (style & ZVRT_FONT_ITALIC) ? TRUE : FALSE;
    font->lfUnderline = (style & ZVRT_FONT_UNDERLINE) ? TRUE : FALSE;
    font->lfStrikeOut = (style & ZVRT_FONT_STRIKEOUT) ? TRUE : FALSE;
}

HFONT zvrt_make_font(HWND window, const char* face, int points, int style) {
    LOGFONTA description;
    zvrt_fill_logfont(&description, face, points, style);
    if (zvrt_host_texts_wide() && !IsOutlineFace(description))
        TakeShellFace(description);
    HFONT font = CreateFontIndirectA(&description);
    // A hidden window is drawn afresh when it is shown: redrawing it now would only queue work.
    if (font)
        SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(window));
    return font;
}

SIZE zvrt_text_size(HWND window, HFONT font, const char* text) {
    SIZE size = {0, 0};
    HDC dc = GetDC(window);
    if (!dc)
        return size;
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent;
    TEXTMETRICA metrics;
    if (text && GetTextExtentPoint32A(dc, text, lstrlenA(text), &extent) && GetTextMetricsA(dc, &metrics)) {
        size.cx = extent.cx + (metrics.tmAveCharWidth + metrics.tmMaxCharWidth) / 2;
        size.cy = metrics.tmHeight + metrics.tmDescent;
    }
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return size;
}

namespace {

// A memory device context with one bitmap selected for its lifetime.
class MemoryDC {
public:
    MemoryDC(HDC like, HBITMAP bitmap) : dc_(CreateCompatibleDC(like)) {
        if (dc_)
            previous_ = SelectObject(dc_, bitmap);
    }
    ~MemoryDC() {
        if (dc_) {
            SelectObject(dc_, previous_);
            DeleteDC(dc_);
        }
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

} // namespace

// The mask is white where the bitmap has the transparent colour: the target is inverted by the
// bitmap, cleared where the mask is black, and inverted back, which leaves the target untouched
// under the mask's white and the bitmap everywhere else.
void zvrt_draw_transparent(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent) {
    BITMAP info;
    if (!GetObjectA(bitmap, sizeof info, &info))
        return;
    HBITMAP maskBitmap = CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    if (!maskBitmap)
        return;
    {
        MemoryDC source(dc, bitmap);
        MemoryDC mask(dc, maskBitmap);
        if (source.Get() && mask.Get()) {
            COLORREF sourceBack = SetBkColor(source.Get(), transparent);
            BitBlt(mask.Get(), 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
            SetBkColor(source.Get(), sourceBack);
            COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
            COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
            BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCINVERT);
            BitBlt(dc, x, y, info.bmWidth, info.bmHeight, mask.Get(), 0, 0, SRCAND);
            BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCINVERT);
            SetBkColor(dc, back);
            SetTextColor(dc, text);
        }
    }
    DeleteObject(maskBitmap);
}
