// The hot-key control's calls.
#include "CHotKeyCtrl.h"

// Creates the control and splits its packed key value into two words.
IMPLEMENT_DYNAMIC(CHotKeyCtrl, CWnd)

BOOL CHotKeyCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // Registers the hot-key window class, which must exist before the window is created.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_HOTKEY_CLASS};
    ::InitCommonControlsEx(&controls);
    return CWnd::Create(HOTKEY_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CHotKeyCtrl::GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const {
    const DWORD key = GetHotKey();
    // Ctrl+A arrives as 0x0241: 0x41 is the key and 0x02 is HOTKEYF_CONTROL.
    wVirtualKeyCode = LOBYTE(LOWORD(key));
    wModifiers = HIBYTE(LOWORD(key));
}
