// The combo box's calls, over the control's window handle; an owner-drawn combo box draws and
// measures its items in DrawItem and MeasureItem.
#pragma once

#include "CWnd.h"
#include "ControlCalls.h"

// Wraps the combo box messages in typed calls. The object keeps no copy of the items: each call
// goes to the control through SendMessage, so the window must exist first. Results come back as
// the control gives them, with negative values such as CB_ERR (-1) for failure, which callers have
// to check before using one as an index.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const { return zvfw::Int(SendMessage(CB_GETCOUNT)); }
    // In a CBS_SORT box the new item lands in sorted place, so use the returned index, not the old
    // count.
    int AddString(LPCSTR lpszString) {
        return zvfw::Int(SendMessage(CB_ADDSTRING, 0, zvfw::Text(lpszString)));
    }
    // Index -1 appends; the list is not re-sorted.
    int InsertString(int nIndex, LPCSTR lpszString) {
        return zvfw::Int(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), zvfw::Text(lpszString)));
    }
    int DeleteString(UINT nIndex) { return zvfw::Int(SendMessage(CB_DELETESTRING, nIndex)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    // The control writes without knowing the buffer's size: it needs GetLBTextLen plus one for the
    // ending null.
    int GetLBText(int nIndex, LPSTR lpszText) const {
        return zvfw::Int(
            SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
    }
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const {
        return zvfw::Int(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
    }
    int GetCurSel() const { return zvfw::Int(SendMessage(CB_GETCURSEL)); }
    // -1 clears the selection and also returns CB_ERR, which is no failure then.
    int SetCurSel(int nSelect) { return zvfw::Int(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
    DWORD_PTR GetItemData(int nIndex) const {
        return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
    }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) {
        return zvfw::Int(
            SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
    }
    // Matches a prefix, starting after nStartAfter and wrapping round; -1 searches from the top.
    int FindString(int nStartAfter, LPCSTR lpszString) const {
        return zvfw::Int(
            SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), zvfw::Text(lpszString)));
    }
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const {
        return zvfw::Int(
            SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), zvfw::Text(lpszFind)));
    }
    int SelectString(int nStartAfter, LPCSTR lpszString) {
        return zvfw::Int(
            SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), zvfw::Text(lpszString)));
    }
    // Both ends are packed into 16 bits each: (0, -1) becomes 0xFFFF0000, which selects the whole
    // text.
    BOOL SetEditSel(int nStartChar, int nEndChar) {
        return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar)));
    }
    BOOL LimitText(int nMaxChars) {
        return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
    }
    void ShowDropDown(BOOL bShowIt = TRUE) { SendMessage(CB_SHOWDROPDOWN, bShowIt); }
    BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
    // Index -1 sets the height of the selection field instead of a list item.
    int SetItemHeight(int nIndex, UINT cyItemHeight) {
        return zvfw::Int(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight));
    }
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}

protected:
    DECLARE_MESSAGE_MAP()
};
