// The builder's small shared functions.
#include "Utilities.h"

#include "AfxGlobals.h"

#include <cstdio>
#include <cstring>

// Wraps Win32 calls for fonts, text measuring, bitmaps, message boxes, files and window placement.
// The functions keep no state between calls, and the device contexts they take are given back
// before they return. The formatted boxes build and cut their text first and then go through
// ShowMessage. KeepWindowOnScreen works out both axes with the same helper.
void MakeLogFont(LOGFONTA& lf, LPCSTR lpszFaceName, int nPointSize, int nStyle) {
    lf = LOGFONTA{};
    lstrcpynA(lf.lfFaceName, lpszFaceName ? lpszFaceName : "", LF_FACESIZE);
    HDC screen = ::GetDC(nullptr);
    // A negative height asks for the character height without internal leading, which is what a
    // point size means. At 96 dots per inch, 10 points give MulDiv(10, 96, 72) = 13, so lfHeight
    // is -13.
    lf.lfHeight = -::MulDiv(nPointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, screen);
    lf.lfWeight = (nStyle & FontBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (nStyle & FontItalic) ? TRUE : FALSE;
    lf.lfUnderline = (nStyle & FontUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = (nStyle & FontStrikeOut) ? TRUE : FALSE;
}

CSize GetTextSize(CWnd* pWnd, CFont* pFont, LPCSTR lpszText) {
    HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    HDC dc = hWnd ? ::GetDC(hWnd) : nullptr;
    if (!dc)
        return CSize(0, 0);
    // Without a font, the text is measured in whatever font the window's device context already
    // has.
    HGDIOBJ previous = pFont ? ::SelectObject(dc, pFont->m_hObject) : nullptr;
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, lpszText, lpszText ? lstrlenA(lpszText) : 0, &extent);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    if (previous)
        ::SelectObject(dc, previous);
    ::ReleaseDC(hWnd, dc);
    // The spare width is the mean of the average and the widest character: with 6 and 14, 10 units
    // are added. The height counts the descent a second time, because tmHeight already includes
    // it.
    return CSize(extent.cx + (metrics.tmAveCharWidth + metrics.tmMaxCharWidth) / 2,
                 metrics.tmHeight + metrics.tmDescent);
}

namespace {
// A memory device context with a bitmap selected into it, both released together.
class MemoryContext {
public:
    MemoryContext(HDC compatibleWith, HBITMAP bitmap, bool ownsBitmap)
        : m_dc(::CreateCompatibleDC(compatibleWith)), m_bitmap(bitmap), m_ownsBitmap(ownsBitmap),
          m_previous(::SelectObject(m_dc, bitmap)) {}
    // The order matters: GDI does not delete a bitmap that is still selected into a device
    // context, so the former one goes back first and the owned bitmap is deleted last.
    ~MemoryContext() {
        ::SelectObject(m_dc, m_previous);
        ::DeleteDC(m_dc);
        if (m_ownsBitmap)
            ::DeleteObject(m_bitmap);
    }
    // A copy would release the same handles a second time.
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;
    operator HDC() const { return m_dc; }

private:
    // Must stay declared before m_previous: members are initialised in this order, and selecting
    // the bitmap needs the finished device context.
    HDC m_dc;
    HBITMAP m_bitmap;
    bool m_ownsBitmap;
    HGDIOBJ m_previous;
};
} // namespace

// Builds the picture off screen and copies it to the target in one step. The mask is white where
// the bitmap has the transparent colour. ANDing it into a copy of the target keeps those pixels
// and blackens the others; ANDing the inverse into the bitmap does the opposite. ORing the two
// then merges them, since black adds nothing: a transparent pixel ends as target OR 0, an opaque
// one as 0 OR bitmap.
void DrawTransparentBitmap(CDC* pDC, CBitmap* pBitmap, short x, short y, COLORREF crTransparent) {
    HDC target = pDC->GetSafeHdc();
    HBITMAP source = static_cast<HBITMAP>(pBitmap->m_hObject);
    BITMAP info{};
    if (!::GetObjectA(source, sizeof(info), &info))
        return;
    MemoryContext bitmap(target, source, false);
    ::SetMapMode(bitmap, ::GetMapMode(target));
    POINT size{info.bmWidth, info.bmHeight};
    ::DPtoLP(bitmap, &size, 1);
    const int w = size.x;
    const int h = size.y;
    MemoryContext inverseMask(target, ::CreateBitmap(w, h, 1, 1, nullptr), true);
    MemoryContext mask(target, ::CreateBitmap(w, h, 1, 1, nullptr), true);
    MemoryContext work(target, ::CreateCompatibleBitmap(target, w, h), true);
    // Keeps the original pixels, because the masking below writes into the caller's own bitmap.
    MemoryContext save(target, ::CreateCompatibleBitmap(target, w, h), true);

    ::BitBlt(save, 0, 0, w, h, bitmap, 0, 0, SRCCOPY);
    // Turning colour into black and white makes the pixels of the background colour white.
    const COLORREF background = ::SetBkColor(bitmap, crTransparent);
    ::BitBlt(mask, 0, 0, w, h, bitmap, 0, 0, SRCCOPY);
    ::SetBkColor(bitmap, background);
    ::BitBlt(inverseMask, 0, 0, w, h, mask, 0, 0, NOTSRCCOPY);
    ::BitBlt(work, 0, 0, w, h, target, x, y, SRCCOPY);
    ::BitBlt(work, 0, 0, w, h, mask, 0, 0, SRCAND);
    ::BitBlt(bitmap, 0, 0, w, h, inverseMask, 0, 0, SRCAND);
    ::BitBlt(work, 0, 0, w, h, bitmap, 0, 0, SRCPAINT);
    ::BitBlt(target, x, y, w, h, work, 0, 0, SRCCOPY);
    ::BitBlt(bitmap, 0, 0, w, h, save, 0, 0, SRCCOPY);
}

namespace {
// Room of a formatted box text, its terminator included.
const int kMessageRoom = 256;

// A text cut to the room ends with an ellipsis, so the user sees that it goes on.
void MarkCut(char (&text)[kMessageRoom], int written) {
    // snprintf returns the length the whole text would have had. At 255 it just fits; from 256 on,
    // the last four bytes become three dots and the terminator, leaving 252 characters of text.
    if (written >= kMessageRoom)
        std::memcpy(text + kMessageRoom - 4, "...", 4);
}
} // namespace

int ShowMessage(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    CWnd* main = AfxGetMainWnd();
    return ::MessageBoxA(main ? main->GetSafeHwnd() : nullptr, lpszText, lpszCaption, nType);
}

int ShowWideMessage(LPCWSTR lpszText, LPCWSTR lpszCaption, UINT nType) {
    CWnd* main = AfxGetMainWnd();
    return ::MessageBoxW(main ? main->GetSafeHwnd() : nullptr, lpszText, lpszCaption, nType);
}

int ShowMessageFmt(LPCSTR lpszFormat, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    char text[kMessageRoom];
    MarkCut(text, std::snprintf(text, sizeof(text), lpszFormat, lpszText));
    return ShowMessage(text, lpszCaption, nType);
}

int ShowMessageFmt2(LPCSTR lpszFormat, LPCSTR lpszText1, LPCSTR lpszText2, LPCSTR lpszCaption, UINT nType) {
    char text[kMessageRoom];
    MarkCut(text, std::snprintf(text, sizeof(text), lpszFormat, lpszText1, lpszText2));
    return ShowMessage(text, lpszCaption, nType);
}

bool FileExists(LPCSTR lpszPath) {
    const DWORD attributes = ::GetFileAttributesA(lpszPath);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {
// The left (or top) edge that brings a span of the window onto a screen of that extent.
int EdgeOnScreen(int low, int high, int extent) {
    // For example, a span from 1800 to 2000 on an extent of 1920 sticks out by 80, so its edge
    // moves to 1720; a span from -30 to 170 moves to 0.
    int edge = low < 0 ? 0 : low;
    if (high > extent)
        edge -= high - extent;
    return edge;
}
} // namespace

void KeepWindowOnScreen(CWnd* pWnd) {
    HWND hWnd = pWnd->GetSafeHwnd();
    RECT r{};
    if (!::GetWindowRect(hWnd, &r))
        return;
    const int left = EdgeOnScreen(r.left, r.right, ::GetSystemMetrics(SM_CXSCREEN));
    const int top = EdgeOnScreen(r.top, r.bottom, ::GetSystemMetrics(SM_CYSCREEN));
    // A window already in place is not sent through a needless move.
    if (left == r.left && top == r.top)
        return;
    POINT corner{left, top};
    // A child window is placed in its parent's client coordinates.
    if (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD)
        ::ScreenToClient(::GetParent(hWnd), &corner);
    ::SetWindowPos(hWnd, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}
