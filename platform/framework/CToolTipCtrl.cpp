// The tool-tip control's calls.
#include "CToolTipCtrl.h"

#include "AfxGlobals.h"

// Registers tools with the tool-tip window and later changes, reads or removes them. The control
// knows a tool by the pair of hwnd and uId, which ToolInfo builds for each of these calls, so a
// later call must pass the same pWnd and nIDTool as AddTool did.
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    // TTS_NOPREFIX keeps an ampersand in the text visible instead of stripping it as a menu
    // prefix.
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | dwStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nullptr);
}

TTTOOLINFOA CToolTipCtrl::ToolInfo(CWnd* pWnd, UINT_PTR nIDTool) {
    TTTOOLINFOA info{};
    // The size every version of the control takes; the newest field is unused here.
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    // A window tool is named by its parent in hwnd and its own handle in uId, a rectangle tool by
    // the window that holds it and the caller's number. Hence 0 cannot number a rectangle.
    if (nIDTool == 0) {
        info.uFlags = TTF_IDISHWND;
        info.hwnd = ::GetParent(hWnd);
        info.uId = reinterpret_cast<UINT_PTR>(hWnd);
    } else {
        info.hwnd = hWnd;
        info.uId = nIDTool;
    }
    return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    if (!pWnd)
        return FALSE;
    TTTOOLINFOA info = ToolInfo(pWnd, nIDTool);
    if (lpRectTool)
        info.rect = *lpRectTool;
    info.hinst = AfxGetResourceHandle();
    // A null text makes the control ask for the text by notification when it needs it.
    info.lpszText = const_cast<LPSTR>(lpszText ? lpszText : LPSTR_TEXTCALLBACKA);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    CString text;
    text.LoadString(nIDText);
    return AddTool(pWnd, text, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    TTTOOLINFOA info = ToolInfo(pWnd, nIDTool);
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TTTOOLINFOA info = ToolInfo(pWnd, nIDTool);
    info.hinst = AfxGetResourceHandle();
    info.lpszText = const_cast<LPSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
    TTTOOLINFOA info = ToolInfo(pWnd, nIDTool);
    // Read without a test, so lpRect must not be null here, unlike in AddTool.
    info.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
    // Older controls copy the text without a size: give it the most a tip can hold.
    char text[1024] = "";
    TTTOOLINFOA info = ToolInfo(pWnd, nIDTool);
    info.lpszText = text;
    SendMessage(TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&info));
    str = text;
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    // Messages may be relayed before the tip window exists; they are then ignored.
    if (m_hWnd && lpMsg)
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}
