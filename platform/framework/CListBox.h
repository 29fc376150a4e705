// The list box's calls, over the control's window handle; an owner-drawn list box draws and
// measures its items in DrawItem and MeasureItem.
#pragma once

#include "CWnd.h"
#include "ControlCalls.h"

// Turns calls into list box messages, so the items, their data and the selection live in the
// control and no copy is kept here. The window must therefore exist first. Indexes count from 0; a
// failure comes back as LB_ERR (-1), or as LB_ERRSPACE (-2) when an item cannot be stored.
// GetCurSel and SetCurSel suit single-selection boxes, while SetSel, GetSelCount and GetSelItems
// need a multiple-selection box.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const { return zvfw::Int(SendMessage(LB_GETCOUNT)); }
    // In a sorted box the item goes to its sorted place, so use the returned index for later
    // calls.
    int AddString(LPCSTR lpszItem) { return zvfw::Int(SendMessage(LB_ADDSTRING, 0, zvfw::Text(lpszItem))); }
    // Does not sort, even with LBS_SORT; index -1 appends.
    int InsertString(int nIndex, LPCSTR lpszItem) {
        return zvfw::Int(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), zvfw::Text(lpszItem)));
    }
    // Returns the number of items left. Later items move down by one, so delete several from the
    // highest index downwards.
    int DeleteString(UINT nIndex) { return zvfw::Int(SendMessage(LB_DELETESTRING, nIndex)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    // lpszBuffer must hold GetTextLen(nIndex) + 1 characters, the last for the terminator.
    int GetText(int nIndex, LPSTR lpszBuffer) const {
        return zvfw::Int(
            SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
    }
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const {
        return zvfw::Int(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
    }
    int GetCurSel() const { return zvfw::Int(SendMessage(LB_GETCURSEL)); }
    // -1 clears the selection, and the result is then LB_ERR although nothing failed.
    int SetCurSel(int nSelect) { return zvfw::Int(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
    int GetSel(int nIndex) const { return zvfw::Int(SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex))); }
    // This message takes the index in lParam, after the state; index -1 applies the state to all
    // items.
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return zvfw::Int(SendMessage(LB_SETSEL, bSelect, nIndex)); }
    int GetSelCount() const { return zvfw::Int(SendMessage(LB_GETSELCOUNT)); }
    // Fills at most nMaxItems indexes; GetSelCount tells how large rgIndex has to be.
    int GetSelItems(int nMaxItems, LPINT rgIndex) const {
        return zvfw::Int(
            SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex)));
    }
    // A failure arrives as LB_ERR cast to DWORD_PTR, so a stored value of -1 looks the same.
    DWORD_PTR GetItemData(int nIndex) const {
        return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
    }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) {
        return zvfw::Int(
            SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
    }
    // Matches the beginning of an item without regard to case. The search starts after nStartAfter
    // and wraps round to the top; -1 starts at the first item.
    int FindString(int nStartAfter, LPCSTR lpszItem) const {
        return zvfw::Int(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), zvfw::Text(lpszItem)));
    }
    int FindStringExact(int nStartAfter, LPCSTR lpszItem) const {
        return zvfw::Int(
            SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nStartAfter), zvfw::Text(lpszItem)));
    }
    int SelectString(int nStartAfter, LPCSTR lpszItem) {
        return zvfw::Int(
            SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), zvfw::Text(lpszItem)));
    }
    int GetTopIndex() const { return zvfw::Int(SendMessage(LB_GETTOPINDEX)); }
    int SetTopIndex(int nIndex) {
        return zvfw::Int(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
    }
    int GetItemRect(int nIndex, LPRECT lpRect) const {
        return zvfw::Int(
            SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
    }
    int GetHorizontalExtent() const { return zvfw::Int(SendMessage(LB_GETHORIZONTALEXTENT)); }
    void SetHorizontalExtent(int cxExtent) { SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cxExtent)); }
    // nIndex matters only with LBS_OWNERDRAWVARIABLE; otherwise it must be 0 and the height
    // applies to all items.
    int SetItemHeight(int nIndex, UINT cyItemHeight) {
        return zvfw::Int(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight));
    }
    // Empty by default, so only an owner-drawn box needs to override it.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

protected:
    DECLARE_MESSAGE_MAP()
};
