// The tool-bar control wrapper.
#include "CToolBarCtrl.h"

// Creates the tool-bar control and holds the calls that need more than one plain message.
IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

BOOL CToolBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    if (!CreateEx(0, TOOLBARCLASSNAMEA, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    // The control must know the size of TBBUTTON before any bitmap or button is added.
    SetButtonStructSize(sizeof(TBBUTTON));
    return TRUE;
}

CSize CToolBarCtrl::GetButtonSize() const {
    const auto packed = static_cast<DWORD>(SendMessage(TB_GETBUTTONSIZE));
    return CSize(LOWORD(packed), HIWORD(packed));
}

int CToolBarCtrl::AddBitmap(int nNumButtons, HBITMAP hBitmap) {
    // With a null instance the control reads the second field as a bitmap handle, not a resource
    // id.
    TBADDBITMAP bitmap{nullptr, reinterpret_cast<UINT_PTR>(hBitmap)};
    return static_cast<int>(
        SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(nNumButtons), reinterpret_cast<LPARAM>(&bitmap)));
}
