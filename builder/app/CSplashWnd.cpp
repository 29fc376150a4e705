// The splash window.
#include "CSplashWnd.h"

#include "IBAppResource.h"

#include <vector>

// Shows a bitmap in a borderless popup window, one at a time, and removes it by a timer.
// ShowSplashScreen does nothing until EnableSplashScreen has set the flag, which starts as FALSE.
// Create loads the bitmap, whose size the window takes; OnCreate centres the window and starts the
// timer. OnTimer destroys the window, and PostNcDestroy then deletes the object, whose destructor
// frees the bitmap and palette and clears the shared pointer.
BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CSplashWnd::c_bShowSplashWnd = FALSE;
CSplashWnd* CSplashWnd::c_pSplashWnd = nullptr;

namespace {
const char kTipSection[] = "Tip";
const char kTipStartUp[] = "StartUp";

// The colour table's length of a packed bitmap: none above 8 bits unless it says otherwise.
DWORD ColourCount(const BITMAPINFOHEADER& header) {
    if (header.biClrUsed)
        return header.biClrUsed;
    // 8 bits give 1 << 8 = 256 entries, 4 bits give 16, and 24 bits give none.
    return header.biBitCount <= 8 ? 1u << header.biBitCount : 0;
}
} // namespace

CSplashWnd::~CSplashWnd() {
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    // Cleared so that Current returns null and a later call can show a new window.
    if (c_pSplashWnd == this)
        c_pSplashWnd = nullptr;
}

void CSplashWnd::EnableSplashScreen(BOOL bEnable) {
    c_bShowSplashWnd = bEnable;
}

void CSplashWnd::ShowSplashScreen(CWnd* pParentWnd) {
    if (!c_bShowSplashWnd || c_pSplashWnd)
        return;
    c_pSplashWnd = new CSplashWnd;
    if (!c_pSplashWnd->Create(pParentWnd)) {
        delete c_pSplashWnd;
        return;
    }
    // Paints at once, without waiting for the message loop, which may not be running yet during
    // start-up.
    c_pSplashWnd->UpdateWindow();
}

BOOL CSplashWnd::PreTranslateAppMessage(MSG*) {
    return FALSE;
}

BOOL CSplashWnd::Create(CWnd* pParentWnd) {
    // Must come before CreateEx, which needs m_size.
    if (!LoadSplashBitmap())
        return FALSE;
    LPCSTR windowClass = AfxRegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW));
    return CreateEx(0, windowClass, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, m_size.cx, m_size.cy,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr);
}

BOOL CSplashWnd::LoadSplashBitmap() {
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC found = ::FindResourceA(instance, MAKEINTRESOURCEA(IDB_SPLASH), MAKEINTRESOURCEA(2));
    HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;
    const auto* info = loaded ? static_cast<const BITMAPINFO*>(::LockResource(loaded)) : nullptr;
    const DWORD size = found ? ::SizeofResource(instance, found) : 0;
    // The resource must hold a whole header before any of its fields are read.
    if (!info || size < sizeof(BITMAPINFOHEADER) || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
        return FALSE;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // The pixels follow the header and the colour table: a 40-byte header with 256 colours of 4
    // bytes puts them at 40 + 1024 = 1064.
    const DWORD bitsOffset = header.biSize + ColourCount(header) * sizeof(RGBQUAD);
    if (header.biWidth <= 0 || header.biHeight == 0 || bitsOffset >= size)
        return FALSE;
    if (header.biBitCount <= 8 && !MakePalette(info))
        return FALSE;
    HDC screen = ::GetDC(nullptr);
    // The palette must be selected and realized before the bitmap is created, since the conversion
    // to screen colours uses it.
    HPALETTE previous = m_hPalette ? ::SelectPalette(screen, m_hPalette, FALSE) : nullptr;
    if (m_hPalette)
        ::RealizePalette(screen);
    const auto* bits = reinterpret_cast<const BYTE*>(info) + bitsOffset;
    m_hBitmap = ::CreateDIBitmap(screen, &header, CBM_INIT, bits, info, DIB_RGB_COLORS);
    if (previous)
        ::SelectPalette(screen, previous, FALSE);
    ::ReleaseDC(nullptr, screen);
    // A negative height marks a bitmap stored from the top down, so -200 counts as 200.
    m_size = {header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight};
    return m_hBitmap != nullptr;
}

BOOL CSplashWnd::MakePalette(const BITMAPINFO* pInfo) {
    const DWORD count = ColourCount(pInfo->bmiHeader);
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    for (DWORD i = 0; i < count; ++i) {
        const RGBQUAD& colour = pInfo->bmiColors[i];
        // RGBQUAD stores blue first and PALETTEENTRY red first, so the fields are copied by name.
        palette->palPalEntry[i] = {colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0};
    }
    m_hPalette = ::CreatePalette(palette);
    return m_hPalette != nullptr;
}

int CSplashWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CenterWindow();
    SetTimer(kTimerId, kShowMilliseconds);
    return 0;
}

void CSplashWnd::OnPaint() {
    PAINTSTRUCT paint;
    HDC target = ::BeginPaint(m_hWnd, &paint);
    HDC memory = ::CreateCompatibleDC(target);
    if (m_hPalette) {
        ::SelectPalette(target, m_hPalette, FALSE);
        ::RealizePalette(target);
        ::SelectPalette(memory, m_hPalette, FALSE);
        ::RealizePalette(memory);
    }
    // The bitmap is taken out of the memory context again before that is deleted, as the next
    // paint needs it.
    HGDIOBJ previous = ::SelectObject(memory, m_hBitmap);
    ::BitBlt(target, 0, 0, m_size.cx, m_size.cy, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
    ::EndPaint(m_hWnd, &paint);
}

void CSplashWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kTimerId) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kTimerId);
    // This ends in PostNcDestroy, which deletes the object, so the lines below use no members.
    DestroyWindow();
    CWinApp* app = AfxGetApp();
    CWnd* main = AfxGetMainWnd();
    // A missing entry reads as 0, so the tip appears unless another value is stored.
    if (app && main && app->GetProfileInt(kTipSection, kTipStartUp, 0) == 0)
        main->SendMessage(WM_COMMAND, ID_TIP_OF_THE_DAY);
}

void CSplashWnd::PostNcDestroy() {
    // The object must therefore come from new, as in ShowSplashScreen.
    delete this;
}
