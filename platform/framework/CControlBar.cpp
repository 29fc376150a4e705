// Control bars: style, layout, borders, idle updates and the route of their children's commands.
#include "CControlBar.h"

#include "AfxMsgMap.h"
#include "CDockBar.h"
#include "CFrameWnd.h"

#include <algorithm>
#include <windowsx.h>

// Gives a bar its place along a frame's edge, its borders and gripper, and its dragging. Creation
// splits off the bar style and registers the bar with its frame; at layout OnSizeParent works out
// a size and TakeRoom cuts it from the space left. BorderRect is the shared measure: sizing,
// client area and painting all use it, so they agree. Commands from child controls go to the bar's
// own map, then to the owner. OnDestroy undoes the registration.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
ON_MESSAGE(WM_NCCALCSIZE, &CControlBar::OnNcCalcSize)
ON_MESSAGE(WM_NCPAINT, &CControlBar::OnNcPaint)
ON_WM_DESTROY()
ON_MESSAGE(WM_NCHITTEST, &CControlBar::OnNcHitTest)
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {
const int kBorder = 2;  // an etched line
const int kGripper = 7; // two raised lines and a gap
} // namespace

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    // Destroyed here, while the object is still a bar, so that it leaves its frame and dock bar.
    m_bAutoDelete = FALSE;
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

// Moves the bar's bits out of the caller's style into m_dwStyle, so that the window is not created
// with them as ordinary style bits.
void CControlBar::TakeBarStyle(DWORD& dwStyle) {
    m_dwStyle = dwStyle & CBRS_ALL;
    dwStyle &= ~static_cast<DWORD>(CBRS_ALL);
}

// The owner gets the commands of the bar's controls. Docking and floating need a frame, so another
// kind of parent gets no registration.
void CControlBar::JoinDockSite(CWnd* pParentWnd) {
    SetOwner(pParentWnd);
    if (pParentWnd && pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        m_pDockSite = static_cast<CFrameWnd*>(pParentWnd);
        m_pDockSite->AddControlBar(this);
    }
}

BOOL CControlBar::CreateBar(DWORD dwExStyle, LPCSTR lpszClassName, DWORD dwStyle, DWORD dwClassStyle,
                            CWnd* pParentWnd, UINT nID) {
    TakeBarStyle(dwStyle);
    // Created with no size; the layout gives it one.
    if (!pParentWnd || !CreateEx(dwExStyle, lpszClassName, nullptr, dwStyle | dwClassStyle | WS_CHILD,
                                 CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    JoinDockSite(pParentWnd);
    return TRUE;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    // Measured before the style changes, for the comparison below. If the borders differ,
    // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE, and OnNcCalcSize takes the new ones.
    const CRect oldBorders = m_hWnd ? BorderRect() : CRect();
    m_dwStyle = dwStyle & CBRS_ALL;
    if (m_hWnd && !oldBorders.EqualRect(BorderRect()))
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

BOOL CControlBar::IsHorizontal() const {
    // A bar with neither orientation bit counts as horizontal.
    return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || !(m_dwStyle & CBRS_ORIENT_VERT);
}

CSize CControlBar::CalcDockedSize(BOOL bStretch) {
    const BOOL horz = IsHorizontal();
    if (!(m_dwStyle & CBRS_SIZE_DYNAMIC))
        return CalcFixedLayout(bStretch, horz);
    // Length -1 below means that no particular length is asked for.
    const DWORD mode = horz ? static_cast<DWORD>(LM_HORZ | LM_HORZDOCK) : static_cast<DWORD>(LM_VERTDOCK);
    return CalcDynamicLayout(-1, mode | (bStretch ? LM_STRETCH : 0));
}

// Not a rectangle but four widths, one for each side. The gripper adds to the leading side: a
// horizontal bar with a left border and a gripper gets left = 2 + 7 = 9. A floating bar has none.
CRect CControlBar::BorderRect() const {
    CRect borders;
    if (IsFloating())
        return borders;
    borders.left = (m_dwStyle & CBRS_BORDER_LEFT) ? kBorder : 0;
    borders.top = (m_dwStyle & CBRS_BORDER_TOP) ? kBorder : 0;
    borders.right = (m_dwStyle & CBRS_BORDER_RIGHT) ? kBorder : 0;
    borders.bottom = (m_dwStyle & CBRS_BORDER_BOTTOM) ? kBorder : 0;
    if ((m_dwStyle & CBRS_GRIPPER) && IsHorizontal())
        borders.left += kGripper;
    else if (m_dwStyle & CBRS_GRIPPER)
        borders.top += kGripper;
    return borders;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    const CRect borders = BorderRect();
    // Just the borders count here; content is for derived classes to add.
    CSize size(borders.left + borders.right, borders.top + borders.bottom);
    // A stretched bar is cut to the room its side has.
    if (bStretch && bHorz)
        size.cx = 32767;
    else if (bStretch)
        size.cy = 32767;
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode) {
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // Hidden, unaligned and floating bars leave the parent's space untouched.
    if (!IsVisible() || !(m_dwStyle & CBRS_ALIGN_ANY) || IsFloating())
        return 0;
    TakeRoom(layout, CalcDockedSize(layout->bStretch));
    return 0;
}

// Cuts the bar from one side of layout->rect, so the next bar sees what is left. With 600 by 400
// free, a top bar asking for 32767 by 30 is cut to 600 by 30, and rect.top moves down by 30.
void CControlBar::TakeRoom(AFX_SIZEPARENTPARAMS* layout, CSize size) {
    const DWORD align = m_dwStyle & CBRS_ALIGN_ANY;
    CRect placed(layout->rect);
    size.cx = std::min<LONG>(size.cx, placed.Width());
    size.cy = std::min<LONG>(size.cy, placed.Height());
    if (align & CBRS_ALIGN_TOP) {
        placed.bottom = placed.top + size.cy;
        layout->rect.top += size.cy;
    } else if (align & CBRS_ALIGN_BOTTOM) {
        placed.top = placed.bottom - size.cy;
        layout->rect.bottom -= size.cy;
    } else if (align & CBRS_ALIGN_LEFT) {
        placed.right = placed.left + size.cx;
        layout->rect.left += size.cx;
    } else {
        // No other side matched, so the bar goes to the right.
        placed.left = placed.right - size.cx;
        layout->rect.right -= size.cx;
    }
    if (IsHorizontal())
        layout->sizeTotal.cy += size.cy;
    else
        layout->sizeTotal.cx += size.cx;
    // Without hDWP the pass just measures. DeferWindowPos may return another handle, so it has to
    // be stored for the next bar.
    if (layout->hDWP)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, m_hWnd, nullptr, placed.left, placed.top,
                                        placed.Width(), placed.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    // A bar without a dock site falls back on the frame around it.
    CFrameWnd* target = m_pDockSite ? m_pDockSite : GetParentFrame();
    if (IsVisible() && target)
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

LRESULT CControlBar::OnNcCalcSize(WPARAM, LPARAM lParam) {
    // Both forms of the message start with the rectangle that becomes the client area.
    auto* client = reinterpret_cast<RECT*>(lParam);
    const CRect borders = BorderRect();
    client->left += borders.left;
    client->top += borders.top;
    // Keeps the client area from turning inside out: in a window 1 wide with borders of 2, left is
    // 2 and right would be -1, so right becomes 2.
    client->right = std::max(client->left, client->right - borders.right);
    client->bottom = std::max(client->top, client->bottom - borders.bottom);
    return 0;
}

LRESULT CControlBar::OnNcPaint(WPARAM, LPARAM) {
    const CRect borders = BorderRect();
    if (borders.IsRectNull())
        return 0;
    HDC dc = ::GetWindowDC(m_hWnd);
    if (!dc)
        return 0;
    CRect window;
    GetWindowRect(&window);
    // A window DC counts from the window's own corner, so the screen rectangle is moved to 0, 0.
    // The client part is then clipped out, so the fill does not cover the content.
    window.OffsetRect(-window.left, -window.top);
    CRect client(window.left + borders.left, window.top + borders.top, window.right - borders.right,
                 window.bottom - borders.bottom);
    ::ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    ::FillRect(dc, &window, ::GetSysColorBrush(COLOR_BTNFACE));
    UINT sides = 0;
    sides |= (m_dwStyle & CBRS_BORDER_LEFT) ? BF_LEFT : 0;
    sides |= (m_dwStyle & CBRS_BORDER_TOP) ? BF_TOP : 0;
    sides |= (m_dwStyle & CBRS_BORDER_RIGHT) ? BF_RIGHT : 0;
    sides |= (m_dwStyle & CBRS_BORDER_BOTTOM) ? BF_BOTTOM : 0;
    ::DrawEdge(dc, &window, EDGE_ETCHED, sides);
    if (m_dwStyle & CBRS_GRIPPER) {
        CRect grip(client);
        // The grip is 3 wide inside its 7: with client.left at 7 it runs from 1 to 4.
        if (IsHorizontal())
            grip.SetRect(client.left - kGripper + 1, client.top + 2, client.left - kGripper + 4,
                         client.bottom - 2);
        else
            grip.SetRect(client.left + 2, client.top - kGripper + 1, client.right - 2,
                         client.top - kGripper + 4);
        ::DrawEdge(dc, &grip, BDR_RAISEDINNER, BF_RECT);
    }
    ::ReleaseDC(m_hWnd, dc);
    return 0;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND && message != WM_NOTIFY)
        return CWnd::WindowProc(message, wParam, lParam);
    LRESULT result = 0;
    // The bar's own map goes first, then the owner; the default handling runs only when both
    // decline.
    if (OnWndMsg(message, wParam, lParam, &result) || ForwardToOwner(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CControlBar::ForwardToOwner(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    CWnd* owner = GetOwner();
    // A bar that is its own owner would send the command back to itself.
    if (!owner || owner == this)
        return FALSE;
    if (message == WM_COMMAND && !lParam) {
        // A menu command: the owner checks its update handler first, as for its own menus.
        *pResult = owner->SendMessage(WM_COMMAND, wParam, 0);
        return TRUE;
    }
    // The control itself was offered the message already, so it goes straight to the owner's route.
    if (message == WM_COMMAND)
        return owner->OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Carries pResult along, so a handler in the owner's route can set the notification's result.
    AFX_NOTIFY notify{pResult, header};
    return owner->OnCmdMsg(static_cast<UINT>(header->idFrom),
                           static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify, nullptr);
}

// Leaves the dock bar and the frame while both pointers are still set, then clears them so that
// later code does not reach either through a dead bar.
void CControlBar::OnDestroy() {
    if (CDockBar* dockBar = m_pDockBar) {
        dockBar->RemoveControlBar(this);
        // A floating frame left empty closes once this bar is gone.
        if (dockBar->IsFloatingDockBar() && !dockBar->HoldsBars())
            ::PostMessageA(::GetParent(dockBar->m_hWnd), WM_CLOSE, 0, 0);
    }
    m_pDockBar = nullptr;
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
    Default();
}

void CControlBar::PostNcDestroy() {
    // With m_bAutoDelete set the bar must have come from new, and nothing may touch it after this
    // call.
    if (m_bAutoDelete)
        delete this;
}

LRESULT CControlBar::OnNcHitTest(WPARAM, LPARAM lParam) {
    // The signed macros matter: on a monitor left of the primary one, x is negative.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    const BOOL onFrame = window.PtInRect(point) && !client.PtInRect(point);
    // Calling the borders and gripper a caption makes presses there arrive as HTCAPTION, which the
    // two handlers below wait for. Without a dock style from EnableDocking the bar cannot be
    // grabbed.
    return onFrame && m_dwDockStyle && !IsFloating() ? HTCAPTION : Default();
}

void CControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    // Default is skipped here, as it would start the system's own window move.
    if (nHitTest == HTCAPTION && m_pDockSite && !IsFloating())
        TrackDrag(point);
    else
        Default();
}

void CControlBar::OnNcLButtonDblClk(UINT nHitTest, CPoint) {
    if (nHitTest != HTCAPTION || !m_pDockSite || IsFloating()) {
        Default();
        return;
    }
    CRect window;
    GetWindowRect(&window);
    // Floats the bar where it stands, keeping its orientation.
    m_pDockSite->FloatControlBar(this, window.TopLeft(), IsHorizontal() ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
}

// Runs its own message loop until the button is released, the drag is cancelled or the capture is
// lost. Only an outline moves; the bar itself is docked or floated after the loop.
void CControlBar::TrackDrag(CPoint point) {
    CRect shown;
    GetWindowRect(&shown);
    // The pointer's offset within the bar, kept throughout: pressed at (110, 55) on a bar at (100,
    // 50) it is (10, 5), so a move to (200, 80) puts the outline at (190, 75).
    const CSize grip = point - shown.TopLeft();
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    SetCapture();
    // DrawFocusRect inverts pixels, so drawing the same rectangle again erases it. Each draw needs
    // its pair, including the one after the loop.
    HDC screen = ::GetDC(nullptr);
    ::DrawFocusRect(screen, &shown);
    MSG msg{};
    bool dropped = false, done = false;
    while (!done && ::GetCapture() == m_hWnd && ::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        const bool mouse = msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP;
        if (mouse && msg.hwnd == m_hWnd) {
            // Mouse messages of the captured bar are in its client coordinates.
            point = CPoint(GET_X_LPARAM(msg.lParam) + origin.x, GET_Y_LPARAM(msg.lParam) + origin.y);
            ::DrawFocusRect(screen, &shown);
            shown = CRect(point - grip, shown.Size());
            ::DrawFocusRect(screen, &shown);
            dropped = done = msg.message == WM_LBUTTONUP;
        } else if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN) {
            done = true;
        } else {
            ::DispatchMessageA(&msg);
        }
    }
    ::DrawFocusRect(screen, &shown);
    ::ReleaseDC(nullptr, screen);
    // Skipped if another window has taken the capture meanwhile.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // This loop swallowed the WM_QUIT, so it is posted again for the outer loop.
    if (msg.message == WM_QUIT)
        ::PostQuitMessage(static_cast<int>(msg.wParam));
    // m_pDockSite is tested again because messages dispatched in the loop can run OnDestroy, which
    // clears it.
    if (!dropped || !m_pDockSite)
        return;
    // The pointer, not the outline, picks the dock bar; with none there, the bar floats where it
    // was dropped.
    if (CDockBar* dockBar = m_pDockSite->DockBarAt(point, m_dwDockStyle))
        m_pDockSite->DockControlBar(this, dockBar, &shown);
    else
        m_pDockSite->FloatControlBar(this, shown.TopLeft(),
                                     IsHorizontal() ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
}
