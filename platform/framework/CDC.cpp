// Device contexts.
#include "CDC.h"

#include "CWnd.h"
#include "TempMap.h"

// Wraps Win32 device context handles, sending each drawing call to GDI through m_hDC, and deletes
// in the destructor whatever handle the object still holds. The paint, client and window contexts
// get their handle in the constructor and give it back in their own destructor with the matching
// release call. They detach it there, so the base destructor, which runs afterwards, finds null
// and does not delete a handle that was only borrowed. Selecting an object returns the previous
// one, which callers keep in order to select it back.
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {
HWND SafeHwnd(CWnd* pWnd) {
    return pWnd ? pWnd->m_hWnd : nullptr;
}

// A null object selects nothing and gives null. GDI reports failure as null or, for regions, as
// HGDI_ERROR, and both become null here so that callers test one value.
template <class T> T* SelectInto(HDC hdc, CGdiObject* pObject) {
    if (!pObject)
        return nullptr;
    HGDIOBJ old = ::SelectObject(hdc, pObject->m_hObject);
    return old && old != HGDI_ERROR ? zvfw::TempMap<T, HGDIOBJ, &CGdiObject::m_hObject>::Get(old) : nullptr;
}
} // namespace

CDC::~CDC() {
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC) {
    return zvfw::TempMap<CDC, HDC, &CDC::m_hDC>::Get(hDC);
}

// Overwrites m_hDC without releasing it, so an earlier handle must be detached or deleted first.
// Null is refused and leaves m_hDC as it was.
BOOL CDC::Attach(HDC hDC) {
    if (!hDC)
        return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

BOOL CDC::DeleteDC() {
    // Detach clears m_hDC before the handle is deleted, so a second call, or the destructor after
    // an explicit call, does nothing.
    return m_hDC ? ::DeleteDC(Detach()) : FALSE;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return SelectInto<CGdiObject>(m_hDC, pObject);
}
CPen* CDC::SelectObject(CPen* pPen) {
    return SelectInto<CPen>(m_hDC, pPen);
}
CBrush* CDC::SelectObject(CBrush* pBrush) {
    return SelectInto<CBrush>(m_hDC, pBrush);
}
CFont* CDC::SelectObject(CFont* pFont) {
    return SelectInto<CFont>(m_hDC, pFont);
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return SelectInto<CBitmap>(m_hDC, pBitmap);
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    HGDIOBJ old = ::SelectObject(m_hDC, ::GetStockObject(nIndex));
    return old && old != HGDI_ERROR ? CGdiObject::FromHandle(old) : nullptr;
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    HPALETTE old = ::SelectPalette(m_hDC, pPalette ? static_cast<HPALETTE>(pPalette->m_hObject) : nullptr,
                                   bForceBackground);
    return CPalette::FromHandle(old);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    SIZE size{};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
    return CSize(size);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT old{};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    // Opaque text output with an empty string paints just the rectangle in the background colour,
    // so no brush has to be created; the old colour is then put back.
    const COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    const CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    // For a 10 by 5 rectangle at 0,0 the top line covers x 0 to 8 and the left line y 0 to 3. The
    // right and bottom lines run full length, so the top right and bottom left corners take
    // clrBottomRight.
    const int x = lpRect->left, y = lpRect->top, cx = lpRect->right - x, cy = lpRect->bottom - y;
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(SafeHwnd(pWnd)) {
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

// A null pWnd gives a null window handle, for which GetDC returns the context of the whole screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(SafeHwnd(pWnd)) {
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(SafeHwnd(pWnd)) {
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC() {
    ::ReleaseDC(m_hWnd, Detach());
}
