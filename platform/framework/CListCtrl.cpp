// The list-view control's calls.
#include "CListCtrl.h"

#include "ControlFromHandle.h"
#include "CEdit.h"
#include "CImageList.h"

#include <vector>

// Turns typed calls into list-view messages sent to the window. Calls that describe an item or a
// column fill a zeroed structure whose mask says which fields count, then send its address; the
// long insert and set overloads share one helper for that. No copy of the items is kept here, so
// text and data are read back from the control by message. Image lists and edit boxes come back as
// handles and are wrapped before they are returned.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
// Fills every field it is given whatever the mask says. The control looks only at fields whose bit
// is set, so an image of -1 without LVIF_IMAGE does no harm.
LVITEMA ItemOf(UINT mask, int index, int subItem, LPCSTR text, int image, UINT state, UINT stateMask,
               LPARAM lParam) {
    LVITEMA item{};
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    // The structure serves for reading and writing, so its text pointer is not const; the insert
    // and set messages only read through it.
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    return item;
}
} // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // The list-view class must be registered before a window of it can be created.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    return CWnd::Create(WC_LISTVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
}

// A negative width or subitem means "not given" and its mask bit stays out. InsertColumn(0,
// "Name") sends format and text only; a width of 80 and subitem 1 add both other bits. Returns the
// new column's index, or -1.
int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_TEXT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPSTR>(lpszColumnHeading);
    if (nWidth >= 0) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem >= 0) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, nCol, reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem, int nImage) {
    // Image 0 is a real index, so only negative values leave the image out.
    return InsertItem(LVIF_TEXT | (nImage >= 0 ? LVIF_IMAGE : 0), nItem, lpszItem, 0, 0, nImage, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
    const LVITEMA item = ItemOf(nMask, nItem, 0, lpszItem, nImage, nState, nStateMask, lParam);
    return InsertItem(&item);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam) {
    const LVITEMA item = ItemOf(nMask, nItem, nSubItem, lpszItem, nImage, nState, nStateMask, lParam);
    return SetItem(&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText) {
    LVITEMA item{};
    // This message takes the row in wParam and needs no mask, so only the column and the text are
    // filled in.
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTA, nItem, reinterpret_cast<LPARAM>(&item)));
}

// Tries buffers of 256, 1024, 4096, 16384 and 65536 characters. The last try is accepted as it is,
// so longer text is cut there.
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // The control copies at most the buffer's size; grow until the text fits.
    for (int size = 256;; size *= 4) {
        std::vector<char> buffer(static_cast<size_t>(size), '\0');
        LVITEMA item{};
        item.iSubItem = nSubItem;
        item.pszText = buffer.data();
        item.cchTextMax = size;
        const int length =
            static_cast<int>(SendMessage(LVM_GETITEMTEXTA, nItem, reinterpret_cast<LPARAM>(&item)));
        // The length excludes the terminating null. A reply of 255 from a 256-byte buffer may be a
        // whole text or a cut one, so it counts as cut and the next size is tried.
        if (length < size - 1 || size >= 65536)
            return CString(buffer.data(), length < 0 ? 0 : length);
    }
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    // The subitem stays 0 because data belongs to the whole row; the control does not keep it per
    // subitem.
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A failed read gives 0, the same as a row whose data is 0.
    if (!SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return static_cast<DWORD_PTR>(item.lParam);
}

// Only bits in nMask change. LVIS_SELECTED in both arguments selects the row; a state of 0 with
// that mask deselects it. Row -1 applies the change to all rows.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEMA item{};
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

// The point is in client coordinates. The result is -1 when no item is there, and the flags are
// still filled in to say where the point lies.
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO info{};
    info.pt = pt;
    const int item = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (pFlags)
        *pFlags = info.flags;
    return item;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    // The part wanted goes in where the rectangle comes out.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(lpRect)));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    // A null list takes the current one away. The reply is the list that was set before.
    HIMAGELIST list = pImageList ? pImageList->m_hImageList : nullptr;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, nImageListType, reinterpret_cast<LPARAM>(list))));
}

CImageList* CListCtrl::GetImageList(int nImageListType) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, nImageListType)));
}

CEdit* CListCtrl::EditLabel(int nItem) {
    // The list must have the focus before editing can start.
    return zvfw::ControlFromHandle<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABELA, nItem)));
}

CEdit* CListCtrl::GetEditControl() const {
    return zvfw::ControlFromHandle<CEdit>(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)));
}

CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint) {
    HIMAGELIST list = reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_CREATEDRAGIMAGE, nItem, reinterpret_cast<LPARAM>(lpPoint)));
    // Checked before the wrapper is allocated, so a failure leaves nothing to delete.
    if (!list)
        return nullptr;
    auto* image = new CImageList;
    image->Attach(list);
    return image;
}
