// The tree-view control's calls.
#include "CTreeCtrl.h"

#include "ControlFromHandle.h"
#include "CEdit.h"
#include "CImageList.h"

#include <cstring>
#include <vector>

// Wraps the tree view's messages, keeping no copy of the items: texts, images, states and data are
// read from and written to the control on each call. The narrow insert overloads end in the one
// that takes a TVINSERTSTRUCTA, and the narrow setters in SetItem(TVITEMA*), with a mask that says
// which fields count. The wide overloads send their own messages directly. An HTREEITEM is the
// control's handle and is no longer valid once its item is deleted.
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
LPARAM Item(HTREEITEM hItem) {
    return reinterpret_cast<LPARAM>(hItem);
}

// Fills a TVITEMA for inserting or setting. The control looks only at the fields named in mask, so
// callers pass 0 or null for the rest. Dropping const from the text is acceptable because these
// messages only read it.
TVITEMA ItemOf(HTREEITEM hItem, UINT mask, LPCSTR text, int image, int selectedImage, UINT state,
               UINT stateMask, LPARAM lParam) {
    TVITEMA item{};
    item.hItem = hItem;
    item.mask = mask;
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    item.iSelectedImage = selectedImage;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    return item;
}
} // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // Registers the tree-view window class, without which the creation below fails.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TREEVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    return CWnd::Create(WC_TREEVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCTA lpInsertStruct) {
    return reinterpret_cast<HTREEITEM>(
        SendMessage(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCTW lpInsertStruct) {
    // Sent with ::SendMessageW and the W structure, so the text does not pass through the code
    // page.
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(m_hWnd, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    // The item handle is null because the control assigns one and returns it.
    insert.item = ItemOf(nullptr, nMask, lpszItem, nImage, nSelectedImage, nState, nStateMask, lParam);
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                      hParent, hInsertAfter);
}

// The control deletes the item's descendants with it, and TVI_ROOT empties the tree, which
// DeleteAllItems relies on.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, Item(hItem)));
}

BOOL CTreeCtrl::GetItem(TVITEMA* pItem) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CTreeCtrl::SetItem(TVITEMA* pItem) {
    return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage,
                        UINT nState, UINT nStateMask, LPARAM lParam) {
    TVITEMA item = ItemOf(hItem, nMask, lpszItem, nImage, nSelectedImage, nState, nStateMask, lParam);
    return SetItem(&item);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    // The control copies at most the buffer's size; grow until the text fits.
    for (int size = 256;; size *= 4) {
        std::vector<char> buffer(static_cast<size_t>(size), '\0');
        TVITEMA item{};
        item.hItem = hItem;
        item.mask = TVIF_TEXT;
        item.pszText = buffer.data();
        item.cchTextMax = size;
        // A failed query, such as for an item that does not exist, gives the same empty string as
        // an item without text.
        if (!GetItem(&item))
            return CString();
        // Read through item.pszText, not buffer, since the control may point it at another place
        // instead of copying.
        const int length = static_cast<int>(::strnlen(item.pszText, static_cast<size_t>(size)));
        // A length of size - 1 may mean the text was cut, so it is tried again. A text of 300
        // characters fills 255 of the first 256 and comes back whole with 1024, as 300 < 1023. The
        // sizes run 256, 1024, 4096, 16384, 65536; the last ends the loop whatever the length, so
        // a longer text is cut to 65535 characters.
        if (length < size - 1 || size >= 65536)
            return CString(item.pszText, length);
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCSTR lpszItem) {
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCWSTR lpszItem) {
    TVITEMW item{};
    item.hItem = hItem;
    item.mask = TVIF_TEXT;
    item.pszText = const_cast<LPWSTR>(lpszItem);
    return static_cast<BOOL>(::SendMessageW(m_hWnd, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEMA item{};
    item.hItem = hItem;
    item.mask = TVIF_PARAM;
    // 0 stands both for a failed query and for stored data of 0; a caller that must tell them
    // apart uses GetItem.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(dwData));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TVITEMA item{};
    item.hItem = hItem;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // On failure the caller's two variables keep their values.
    if (!GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
}

// Only the bits in nStateMask change: to clear one, name it in nStateMask and leave it out of
// nState.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nStateMask, 0);
}

int CTreeCtrl::GetItemStateImage(HTREEITEM hItem) const {
    // The index sits in bits 12 to 15: a state of 0x2042 masked with 0xF000 is 0x2000, and shifted
    // right by 12 it is 2. The result is masked again because the control may return bits beyond
    // those asked for.
    return static_cast<int>((GetItemState(hItem, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12);
}

BOOL CTreeCtrl::SetItemStateImage(HTREEITEM hItem, int nStateImage) {
    // The reverse shift: index 2 becomes 0x2000. Four bits hold indexes up to 15, and 0 takes the
    // state image away.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(nStateImage), TVIS_STATEIMAGEMASK);
}

int CTreeCtrl::GetItemChildren(HTREEITEM hItem) const {
    TVITEMA item{};
    item.hItem = hItem;
    item.mask = TVIF_CHILDREN;
    // A failed query counts as no children. I_CHILDRENCALLBACK is negative, so ItemHasChildren's
    // test for more than 0 does not take it for a yes.
    return GetItem(&item) ? item.cChildren : 0;
}

BOOL CTreeCtrl::SetItemChildren(HTREEITEM hItem, int nChildren) {
    TVITEMA item{};
    item.hItem = hItem;
    item.mask = TVIF_CHILDREN;
    item.cChildren = nChildren;
    return SetItem(&item);
}

// lpRect is written before the message goes out, so it must not be null. An item that is not
// visible, such as one under a collapsed parent, gives FALSE, and the rectangle must then not be
// used as coordinates.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
    // The item goes in where the rectangle comes out.
    std::memcpy(lpRect, &hItem, sizeof(hItem));
    return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, bTextOnly, reinterpret_cast<LPARAM>(lpRect)));
}

CImageList* CTreeCtrl::GetImageList(int nImageList) const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, nImageList)));
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageList) {
    // A null pImageList removes the list from the control. The return value wraps the list that
    // was set before.
    HIMAGELIST list = pImageList ? pImageList->m_hImageList : nullptr;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, nImageList, reinterpret_cast<LPARAM>(list))));
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem) {
    return zvfw::ControlFromHandle<CEdit>(
        reinterpret_cast<HWND>(SendMessage(TVM_EDITLABELA, 0, Item(hItem))));
}

CEdit* CTreeCtrl::GetEditControl() const {
    return zvfw::ControlFromHandle<CEdit>(reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    TVHITTESTINFO info{};
    info.pt = pt;
    HTREEITEM hItem = HitTest(&info);
    // The flags are handed over even when no item is hit, since they also tell where around the
    // items the point lies.
    if (pFlags)
        *pFlags = info.flags;
    return hItem;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem) {
    HIMAGELIST list = reinterpret_cast<HIMAGELIST>(SendMessage(TVM_CREATEDRAGIMAGE, 0, Item(hItem)));
    // Tested before the wrapper is allocated, so a failure leaves the caller nothing to delete.
    if (!list)
        return nullptr;
    auto* image = new CImageList;
    image->Attach(list);
    return image;
}
