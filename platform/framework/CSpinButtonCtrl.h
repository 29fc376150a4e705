// The up-down control's calls, over the control's window handle.
#pragma once

#include "CWnd.h"

#include <commctrl.h>

// Turns calls on an up-down control into UDM_ messages and casts the replies back. Range,
// position, buddy and acceleration live in the control, so nothing is cached here.
class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(int nLower, int nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper) {
        SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
    }
    // The control writes both limits through the two pointers before SendMessage returns.
    void GetRange(int& lower, int& upper) const {
        SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }
    // The reply is the position from before the change.
    int SetPos(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
    // The position, clamped to the range; the buddy's text is read when it has one.
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
    // A null pWndBuddy sends a null handle; the reply is the previous buddy.
    CWnd* SetBuddy(CWnd* pWndBuddy) {
        return FromHandle(reinterpret_cast<HWND>(SendMessage(
            UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy ? pWndBuddy->GetSafeHwnd() : nullptr))));
    }
    CWnd* GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
    int SetBase(int nBase) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase))); }
    // nAccel is the number of UDACCEL entries at pAccel.
    BOOL SetAccel(int nAccel, UDACCEL* pAccel) {
        return static_cast<BOOL>(
            SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
    }
};
