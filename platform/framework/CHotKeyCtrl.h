// The hot-key control's calls, over the control's window handle: the key the user pressed, as a
// virtual-key code and HOTKEYF_* modifier bits.
#pragma once

#include "CWnd.h"

#include <commctrl.h>

class CHotKeyCtrl : public CWnd {
    DECLARE_DYNAMIC(CHotKeyCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetHotKey(WORD wVirtualKeyCode, WORD wModifiers) {
        SendMessage(HKM_SETHOTKEY, MAKEWORD(wVirtualKeyCode, wModifiers));
    }
    // The key code in the low byte, the modifiers in the next.
    DWORD GetHotKey() const { return static_cast<DWORD>(SendMessage(HKM_GETHOTKEY)); }
    void GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const;
    // Combinations in wInvalidComb (HKCOMB_*) get wModifiers instead.
    void SetRules(WORD wInvalidComb, WORD wModifiers) { SendMessage(HKM_SETRULES, wInvalidComb, wModifiers); }
};
