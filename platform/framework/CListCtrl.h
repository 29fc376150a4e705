// The list-view control's calls, over the control's window handle.
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// Declares a window wrapper whose inline calls send a single list-view message and cast the reply.
// Structures and pointers given to them go straight to the control, so the caller fills in masks,
// indexes and buffer sizes first. The class adds no fields of its own: an object works once its
// inherited m_hWnd names a list view, which is how CListView lends its own window to one.
class CEdit;
class CImageList;

// Row and column indexes count from 0 and shift as rows are inserted, deleted or sorted. Code that
// must find a row again should go by its item data rather than a remembered index.
class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    // The -1 defaults leave width and subitem unset instead of sending -1.
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, nCol)); }
    int InsertItem(int nItem, LPCSTR lpszItem, int nImage = -1);
    // The item's iItem is the wanted place and its iSubItem must be 0. A sorting list may put the
    // row elsewhere, so use the returned index for later calls; -1 means failure.
    int InsertItem(const LVITEMA* pItem) {
        return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    // Only the bits asked for in nMask are meaningful in the reply.
    UINT GetItemState(int nItem, UINT nMask) const {
        return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, nItem, nMask));
    }
    // The search starts after nItem, so -1 includes the first row. To walk the selection, start
    // with GetNextItem(-1, LVNI_SELECTED) and pass each result back in until -1 returns.
    int GetNextItem(int nItem, int nFlags) const {
        return static_cast<int>(
            SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0)));
    }
    BOOL DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, nItem)); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    // Sorts by pfnCompare over the items' data.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
        // The callback gets the item data of two rows plus dwData, not their indexes, so the data
        // must be set before sorting.
        return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, dwData, reinterpret_cast<LPARAM>(pfnCompare)));
    }
    // The zero mask in wParam replaces the whole set of extended styles. To add one, combine it
    // with GetExtendedStyle() first. Returns the previous set.
    DWORD SetExtendedStyle(DWORD dwNewStyle) {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle));
    }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    // Image lists (LVSIL_NORMAL, LVSIL_SMALL, LVSIL_STATE), as temporary wrappers.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK) {
        return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, nItem, bPartialOK));
    }

    // Columns.
    BOOL GetColumn(int nCol, LVCOLUMNA* pColumn) const {
        // The caller's mask chooses what is read; for text it must also supply a buffer and its
        // size.
        return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNA, nCol, reinterpret_cast<LPARAM>(pColumn)));
    }
    BOOL SetColumn(int nCol, const LVCOLUMNA* pColumn) {
        return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNA, nCol, reinterpret_cast<LPARAM>(pColumn)));
    }
    int GetColumnWidth(int nCol) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, nCol)); }
    BOOL SetColumnWidth(int nCol, int cx) {
        // The width travels in the low word, as in the ListView_SetColumnWidth macro, so
        // LVSCW_AUTOSIZE (-1) is sent as 0xFFFF.
        return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, nCol, MAKELPARAM(cx, 0)));
    }
    CWnd* GetHeaderCtrl() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))); }

    // Items.
    int InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    // Set the mask, row and subitem first, and stateMask when asking for state. The control may
    // point pszText at its own text instead of filling the buffer, so read through pszText
    // afterwards.
    BOOL GetItem(LVITEMA* pItem) const {
        return static_cast<BOOL>(SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }
    BOOL SetItem(const LVITEMA* pItem) {
        return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    // For an ordinary list this only reserves room and adds no rows; with LVS_OWNERDATA it sets
    // the number of rows.
    BOOL SetItemCount(int nItems) { return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, nItems)); }
    UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    // nCode is LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL.
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetItemPosition(int nItem, LPPOINT lpPoint) const {
        return static_cast<BOOL>(SendMessage(LVM_GETITEMPOSITION, nItem, reinterpret_cast<LPARAM>(lpPoint)));
    }
    // Fails in list and report view, which have no such origin.
    BOOL GetOrigin(LPPOINT lpPoint) const {
        return static_cast<BOOL>(SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(lpPoint)));
    }
    // The search begins after nStart, so the default -1 covers the first row too. Returns -1 when
    // nothing matches.
    int FindItem(LVFINDINFOA* pFindInfo, int nStart = -1) const {
        return static_cast<int>(SendMessage(LVM_FINDITEMA, nStart, reinterpret_cast<LPARAM>(pFindInfo)));
    }
    int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
    int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
    // The width of the text alone; a column needs some padding beyond it or the text is cut short.
    int GetStringWidth(LPCSTR lpsz) const {
        return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(lpsz)));
    }
    // Only marks the rows for repainting; they are drawn at the next WM_PAINT.
    BOOL RedrawItems(int nFirst, int nLast) {
        return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, nFirst, nLast));
    }
    BOOL Update(int nItem) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, nItem)); }
    BOOL Arrange(UINT nCode) { return static_cast<BOOL>(SendMessage(LVM_ARRANGE, nCode)); }
    COLORREF GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
    BOOL SetBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, cr)); }
    BOOL SetTextColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, cr)); }
    BOOL SetTextBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, cr)); }

    // Label editing: the edit box exists while a label is edited.
    CEdit* EditLabel(int nItem);
    CEdit* GetEditControl() const;
    // A new image list with the item's picture, for dragging; the caller deletes it. lpPoint gets
    // the picture's upper-left corner in view coordinates.
    CImageList* CreateDragImage(int nItem, LPPOINT lpPoint);
};
