// The tab control's calls.
#include "CTabCtrl.h"

#include "ControlFromHandle.h"
#include "CImageList.h"
#include "CToolTipCtrl.h"

// Packs arguments into TCITEMA structures or message words and unpacks the control's replies. The
// tabs live in the control and nothing is cached here. The two short InsertItem forms choose a
// mask and go through the masked one, which ends in the header's structure overload.
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
    return CWnd::Create(WC_TABCONTROLA, nullptr, dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCSTR lpszItem) {
    return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0);
}

LONG CTabCtrl::InsertItem(int nItem, LPCSTR lpszItem, int nImage) {
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}

// The control reads only the fields nMask names, so unused arguments may be 0. The cast is needed
// because reading calls share the structure; inserting does not write to the text.
LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, int nImage, LPARAM lParam) {
    TCITEMA item{};
    item.mask = nMask;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(nItem, &item);
}

CString CTabCtrl::GetItemText(int nItem) const {
    // Holds up to 255 characters and the terminator.
    char text[256] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    if (!GetItem(nItem, &item))
        return CString();
    // The control may point at its own copy instead of filling the buffer.
    return CString(item.pszText);
}

// A result of 0 means either a failed lookup or a tab whose data is 0.
LPARAM CTabCtrl::GetItemData(int nItem) const {
    TCITEMA item{};
    item.mask = TCIF_PARAM;
    return GetItem(nItem, &item) ? item.lParam : 0;
}

CSize CTabCtrl::SetItemSize(CSize size) {
    // The reply packs the previous size, width in the low word and height in the high word.
    const LRESULT old = SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
    return CSize(LOWORD(old), HIWORD(old));
}

CImageList* CTabCtrl::GetImageList() const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}

// Returns the previous list; a null pImageList sends a null handle.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
    HIMAGELIST list = pImageList ? pImageList->m_hImageList : nullptr;
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list))));
}

CToolTipCtrl* CTabCtrl::GetToolTips() const {
    return zvfw::ControlFromHandle<CToolTipCtrl>(reinterpret_cast<HWND>(SendMessage(TCM_GETTOOLTIPS)));
}
