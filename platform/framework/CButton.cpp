// The button control, and the button drawn from bitmaps.
#include "CButton.h"

#include "AfxMsgMap.h"

// Creates push buttons and paints owner-drawn ones from up to four bitmaps. LoadBitmaps fills the
// slots; AutoLoad does so for a button that already exists in a dialog, then makes it owner-drawn
// and sizes it. At paint time DrawItem passes the item's state to BitmapFor and copies the bitmap
// it returns, so the bitmaps have to be loaded before the first paint.
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BEGIN_MESSAGE_MAP(CButton, CWnd)
ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

namespace {
// A missing optional bitmap leaves its slot empty.
void LoadOptional(CBitmap& bitmap, LPCSTR name) {
    bitmap.DeleteObject();
    if (name)
        bitmap.LoadBitmap(name);
}
} // namespace

// The up bitmap is required and loaded first: when it fails, the other three slots keep what they
// held. The optional loads are not checked, so TRUE promises the up bitmap only.
BOOL CBitmapButton::LoadBitmaps(LPCSTR lpszBitmapResource, LPCSTR lpszBitmapResourceSel,
                                LPCSTR lpszBitmapResourceFocus, LPCSTR lpszBitmapResourceDisabled) {
    m_bitmap.DeleteObject();
    if (!m_bitmap.LoadBitmap(lpszBitmapResource))
        return FALSE;
    LoadOptional(m_bitmapSel, lpszBitmapResourceSel);
    LoadOptional(m_bitmapFocus, lpszBitmapResourceFocus);
    LoadOptional(m_bitmapDisabled, lpszBitmapResourceDisabled);
    return TRUE;
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel,
                                UINT nIDBitmapResourceFocus, UINT nIDBitmapResourceDisabled) {
    // Id 0 becomes a null name, which LoadOptional takes as "no bitmap".
    auto name = [](UINT id) { return id ? MAKEINTRESOURCEA(id) : nullptr; };
    return LoadBitmaps(name(nIDBitmapResource), name(nIDBitmapResourceSel), name(nIDBitmapResourceFocus),
                       name(nIDBitmapResourceDisabled));
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent) {
    // Attached first, because the caption is read through this object's window. A caption "OK"
    // asks for "OKU", "OKD", "OKF" and "OKX". When the bitmaps fail, the button stays attached.
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    CString caption;
    GetWindowText(caption);
    if (!LoadBitmaps(caption + "U", caption + "D", caption + "F", caption + "X"))
        return FALSE;
    if (GetButtonStyle() != BS_OWNERDRAW)
        SetButtonStyle(BS_OWNERDRAW, FALSE);
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent() {
    BITMAP info{};
    if (m_bitmap.GetBitmap(&info))
        SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const CBitmap& CBitmapButton::BitmapFor(UINT itemState) const {
    const CBitmap* chosen = &m_bitmap;
    // Pressed wins over focused, and focused over disabled. An empty slot passes the choice on: a
    // pressed, focused button without m_bitmapSel gets m_bitmapFocus.
    if ((itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
        chosen = &m_bitmapSel;
    else if ((itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
        chosen = &m_bitmapFocus;
    else if ((itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
        chosen = &m_bitmapDisabled;
    return *chosen;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const CBitmap& bitmap = BitmapFor(lpDrawItemStruct->itemState);
    HDC memory = ::CreateCompatibleDC(lpDrawItemStruct->hDC);
    if (!memory)
        return;
    // The previous object goes back before DeleteDC, so the button's bitmap is not left selected
    // in a context.
    HGDIOBJ old = ::SelectObject(memory, bitmap.m_hObject);
    const RECT& area = lpDrawItemStruct->rcItem;
    ::BitBlt(lpDrawItemStruct->hDC, area.left, area.top, area.right - area.left, area.bottom - area.top,
             memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}
