// Mini frames and the floating frames of bars.
#include "CMiniFrameWnd.h"

#include "AfxMsgMap.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
ON_WM_MENUCHAR()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
ON_WM_CLOSE()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(WM_SIZING, &CMiniDockFrameWnd::OnSizing)
END_MESSAGE_MAP()

BOOL CMiniFrameWnd::Create(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID) {
    m_strTitle = lpWindowName;
    const Placement at = PlacementOf(rect);
    // A pop-up window has no id: its menu handle would stand there.
    HMENU id = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    return CWnd::CreateEx(dwExStyle, lpClassName, lpWindowName, dwStyle, at.x, at.y, at.cx, at.cy,
                          pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, id);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                           ::GetSysColorBrush(COLOR_BTNFACE));
    if (cs.style & (MFS_THICKFRAME | MFS_4THICKFRAME))
        cs.style |= WS_THICKFRAME;
    if (!(cs.style & WS_CHILD))
        cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return cs.lpszClass != nullptr;
}

// Alt and a letter typed in a window without a menu bar open its system menu, where no letter but the
// space has an entry: the system asks the frame about the letter before it gives up on it.
LRESULT CMiniFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (!(nFlags & MF_SYSMENU) || ::GetMenu(m_hWnd) || !owner || !::GetMenu(owner))
        return CFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
    // Posted: the system menu's loop ends first, then the owner's menu takes the keys.
    ::PostMessageA(owner, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(nChar));
    return MAKELRESULT(0, MNC_CLOSE);
}

BOOL CMiniDockFrameWnd::Create(CFrameWnd* pDockSite, DWORD dwBarStyle) {
    m_pDockSite = pDockSite;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | MFS_MOVEFRAME;
    if (dwBarStyle & CBRS_SIZE_DYNAMIC)
        style |= MFS_THICKFRAME;
    if (!CreateEx(0, nullptr, nullptr, style, CRect(0, 0, 0, 0), pDockSite))
        return FALSE;
    if (m_wndDockBar.Create(this, CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_FLOAT))
        return TRUE;
    DestroyWindow(); // the frame is gone with its window
    return FALSE;
}

CSize CMiniDockFrameWnd::BarSize(CControlBar* pBar, int nLength, DWORD dwMode) const {
    if (pBar->GetBarStyle() & CBRS_SIZE_DYNAMIC)
        return pBar->CalcDynamicLayout(nLength, dwMode | (pBar->IsHorizontal() ? LM_HORZ : 0));
    return pBar->CalcFixedLayout(FALSE, pBar->IsHorizontal());
}

CSize CMiniDockFrameWnd::FrameSize() {
    CRect frame(0, 0, 0, 0);
    CalcWindowRect(&frame);
    return frame.Size();
}

void CMiniDockFrameWnd::FitToBar() {
    CControlBar* bar = GetBar();
    if (!bar)
        return;
    const CSize size = BarSize(bar, -1, LM_MRUWIDTH);
    const CSize frame = FrameSize();
    SetWindowPos(nullptr, 0, 0, size.cx + frame.cx, size.cy + frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RecalcLayout();
}

LRESULT CMiniDockFrameWnd::OnSizing(WPARAM wParam, LPARAM lParam) {
    CControlBar* bar = GetBar();
    if (!bar || !(bar->GetBarStyle() & CBRS_SIZE_DYNAMIC))
        return Default();
    auto* window = reinterpret_cast<RECT*>(lParam);
    const CSize frame = FrameSize();
    // Dragging the top or bottom edge asks for a height, any other edge for a width.
    const BOOL byHeight = wParam == WMSZ_TOP || wParam == WMSZ_BOTTOM;
    const int length =
        byHeight ? window->bottom - window->top - frame.cy : window->right - window->left - frame.cx;
    const CSize size = BarSize(bar, length, byHeight ? LM_LENGTHY : 0);
    if (wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT)
        window->left = window->right - size.cx - frame.cx;
    else
        window->right = window->left + size.cx + frame.cx;
    if (wParam == WMSZ_TOP || wParam == WMSZ_TOPLEFT || wParam == WMSZ_TOPRIGHT)
        window->top = window->bottom - size.cy - frame.cy;
    else
        window->bottom = window->top + size.cy + frame.cy;
    return TRUE;
}

void CMiniDockFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CControlBar* bar = GetBar();
    if (bar && nType != SIZE_MINIMIZED && (bar->GetBarStyle() & CBRS_SIZE_DYNAMIC))
        BarSize(bar, cx, LM_COMMIT);
    CMiniFrameWnd::OnSize(nType, cx, cy);
}

void CMiniDockFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    Default();
    const CSize frame = FrameSize();
    lpMMI->ptMinTrackSize = {frame.cx + 1, frame.cy + 1};
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint) {
    CControlBar* bar = GetBar();
    if (nHitTest != HTCAPTION || !bar || !m_pDockSite) {
        Default();
        return;
    }
    // This frame goes with its last bar: nothing of it is touched after.
    m_pDockSite->DockControlBar(bar, bar->m_nLastDockBarID);
}

void CMiniDockFrameWnd::OnClose() {
    CControlBar* bar = GetBar();
    if (bar && m_pDockSite)
        m_pDockSite->ShowControlBar(bar, FALSE, FALSE);
    else if (!bar)
        DestroyWindow(); // nothing left to show
    else
        ShowWindow(SW_HIDE);
}
