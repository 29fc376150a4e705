// GDI object owners and their temporary wrappers.
#include "CGdiObject.h"

#include "AfxGlobals.h"
#include "CDC.h"
#include "TempMap.h"

#include <cstring>

// Moves GDI handles in and out of the one field that pens, brushes, fonts, bitmaps and palettes
// share. The creation calls make the new object first and hand the result to Attach, which frees
// the old object only once there is a new one. The destructor frees through DeleteObject, while
// Detach lets a handle leave without being freed.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

namespace {
// T selects its own TempMap instantiation, so one handle asked for as a CGdiObject and as a CPen
// goes through two different ones.
template <class T> T* Temporary(HGDIOBJ handle) {
    return zvfw::TempMap<T, HGDIOBJ, &CGdiObject::m_hObject>::Get(handle);
}
} // namespace

CGdiObject::~CGdiObject() {
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    return Temporary<CGdiObject>(hObject);
}
CPen* CPen::FromHandle(HPEN hPen) {
    return Temporary<CPen>(hPen);
}
CBrush* CBrush::FromHandle(HBRUSH hBrush) {
    return Temporary<CBrush>(hBrush);
}
CFont* CFont::FromHandle(HFONT hFont) {
    return Temporary<CFont>(hFont);
}
CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) {
    return Temporary<CBitmap>(hBitmap);
}
CPalette* CPalette::FromHandle(HPALETTE hPalette) {
    return Temporary<CPalette>(hPalette);
}

// A null handle returns FALSE and leaves the current object in place, so a failed creation loses
// nothing. hObject must not be the handle already held, because that one is deleted first.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject)
        return FALSE;
    DeleteObject();
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

// Detach clears the field before the handle is deleted, so the wrapper is empty afterwards even
// when GDI reports failure.
BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    // Deleting a stock object is harmless, so wrappers made with CreateStockObject need no flag.
    return ::DeleteObject(Detach());
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    return pBitmap && Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->m_hObject)));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName) {
    HDC screen = ::GetDC(nullptr);
    if (!screen)
        return FALSE;
    LOGFONTA font{};
    font.lfCharSet = DEFAULT_CHARSET;
    // At 96 pixels per inch, 120 tenths of a point give 120 * 96 / 720 = 16, stored as -16. 720 is
    // 72 points per inch times ten, and the minus sign asks for character height instead of cell
    // height.
    font.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 720);
    ::ReleaseDC(nullptr, screen);
    if (lpszFaceName)
        lstrcpynA(font.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreateFontIndirect(&font);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    return LoadBitmap(MAKEINTRESOURCEA(nIDResource));
}

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName) {
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName));
}

// A new memory DC holds a one-bit bitmap, so a bitmap made compatible with it is monochrome; pass
// a window or screen DC for colour.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return pDC && Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

// For a palette, GetObject writes the number of entries as a WORD; a failed call counts as 0.
int CPalette::GetEntryCount() const {
    WORD count = 0;
    return GetObject(sizeof(count), &count) ? count : 0;
}
