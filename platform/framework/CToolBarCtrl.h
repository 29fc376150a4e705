// The tool-bar common control as an object: its buttons, their states and images. CToolBar
// hands one out over its own window.
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// Turns tool-bar operations into messages to the window behind m_hWnd; the class adds no data of
// its own, so buttons, states and images live in the control. Calls that take nIndex count
// positions from zero, while those that take nID name a button by its command, and CommandToIndex
// leads from the second to the first. The control needs the structure size before buttons or
// bitmaps go in: Create sends it, but over a window made another way SetButtonStructSize has to
// come first.
class CToolBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetButtonStructSize(int nSize) { SendMessage(TB_BUTTONSTRUCTSIZE, static_cast<WPARAM>(nSize)); }
    // Width goes in the low word and height in the high word, so 16 by 15 travels as 0x000F0010.
    // Set it before adding bitmaps.
    BOOL SetBitmapSize(CSize size) {
        return static_cast<BOOL>(SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)));
    }
    BOOL SetButtonSize(CSize size) {
        return static_cast<BOOL>(SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)));
    }
    CSize GetButtonSize() const;
    // The index of the first image added, or -1.
    int AddBitmap(int nNumButtons, HBITMAP hBitmap);
    BOOL AddButtons(int nNumButtons, const TBBUTTON* lpButtons) {
        return static_cast<BOOL>(SendMessage(TB_ADDBUTTONSA, static_cast<WPARAM>(nNumButtons),
                                             reinterpret_cast<LPARAM>(lpButtons)));
    }
    BOOL InsertButton(int nIndex, const TBBUTTON* lpButton) {
        return static_cast<BOOL>(
            SendMessage(TB_INSERTBUTTONA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpButton)));
    }
    BOOL DeleteButton(int nIndex) { return static_cast<BOOL>(SendMessage(TB_DELETEBUTTON, nIndex)); }
    int GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
    BOOL GetButton(int nIndex, TBBUTTON* lpButton) const {
        return static_cast<BOOL>(SendMessage(TB_GETBUTTON, nIndex, reinterpret_cast<LPARAM>(lpButton)));
    }
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const {
        return static_cast<BOOL>(SendMessage(TB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(lpRect)));
    }
    // Gives -1 when no button has the command, so test the result before using it as an index.
    int CommandToIndex(UINT nID) const { return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nID)); }

    BOOL EnableButton(int nID, BOOL bEnable = TRUE) { return SetFlag(TB_ENABLEBUTTON, nID, bEnable); }
    BOOL CheckButton(int nID, BOOL bCheck = TRUE) { return SetFlag(TB_CHECKBUTTON, nID, bCheck); }
    BOOL PressButton(int nID, BOOL bPress = TRUE) { return SetFlag(TB_PRESSBUTTON, nID, bPress); }
    BOOL HideButton(int nID, BOOL bHide = TRUE) { return SetFlag(TB_HIDEBUTTON, nID, bHide); }
    BOOL Indeterminate(int nID, BOOL bIndeterminate = TRUE) {
        return SetFlag(TB_INDETERMINATE, nID, bIndeterminate);
    }
    BOOL IsButtonEnabled(int nID) const { return IsFlagSet(TB_ISBUTTONENABLED, nID); }
    BOOL IsButtonChecked(int nID) const { return IsFlagSet(TB_ISBUTTONCHECKED, nID); }
    BOOL IsButtonPressed(int nID) const { return IsFlagSet(TB_ISBUTTONPRESSED, nID); }
    BOOL IsButtonHidden(int nID) const { return IsFlagSet(TB_ISBUTTONHIDDEN, nID); }
    BOOL IsButtonIndeterminate(int nID) const { return IsFlagSet(TB_ISBUTTONINDETERMINATE, nID); }
    // Replaces the whole state rather than one flag: TBSTATE_CHECKED | TBSTATE_ENABLED is 1 | 4,
    // sent as 5, and leaving out TBSTATE_ENABLED disables the button.
    BOOL SetState(int nID, UINT nState) { return SetFlag(TB_SETSTATE, nID, static_cast<BOOL>(nState)); }
    int GetState(int nID) const {
        return static_cast<int>(SendMessage(TB_GETSTATE, static_cast<WPARAM>(nID)));
    }
    // The window that gets the control's commands and notifications.
    void SetOwner(CWnd* pWnd) {
        SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(pWnd ? pWnd->m_hWnd : nullptr));
    }

private:
    // Only the low word of bOn gets through MAKELPARAM, which is enough for TRUE, FALSE or a set
    // of TBSTATE_ bits.
    BOOL SetFlag(UINT message, int nID, BOOL bOn) {
        return static_cast<BOOL>(SendMessage(message, static_cast<WPARAM>(nID), MAKELPARAM(bOn, 0)));
    }
    BOOL IsFlagSet(UINT message, int nID) const {
        return SendMessage(message, static_cast<WPARAM>(nID)) != 0;
    }
};
