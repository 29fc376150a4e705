// The project bar's splitters.
#include "CSplitWnd.h"
#include "AfxMsgMap.h"

#include "CProjBar.h"
#include "CProjBarIds.h"
#include "AfxGlobals.h"
#include "CWinApp.h"

#include <algorithm>

// Turns a mouse drag on a splitter strip into a single resize of the project bar when the button
// is released. Pressing captures the mouse and records the start in screen coordinates, moving
// shifts only a tracker rectangle, and releasing hands the result to the bar. Release, lost focus
// and lost capture all end in EndDrag, which erases the tracker. A second draw in the same place
// erases the first, so m_nPosition and m_bTrackerShown must match what is on the screen.
BEGIN_MESSAGE_MAP(CSplitWnd, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_KILLFOCUS()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {
constexpr int kFrameMargin = 15;
constexpr int kTabsTopMargin = 50;
constexpr int kTabsBottomMargin = 25;

HCURSOR SplitCursor(UINT id) {
    return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
}
} // namespace

CSplitWnd::CSplitWnd(CProjBar& bar, Mode mode) : m_bar(bar), m_mode(mode) {}

BOOL CSplitWnd::Create(CWnd* pParentWnd, UINT nID) {
    const bool vertical = m_mode == VerticalSplit;
    LPCSTR windowClass = AfxRegisterWndClass(
        0, SplitCursor(vertical ? IDC_CURSOR_SPLIT_VERTICAL : IDC_CURSOR_SPLIT_HORIZONTAL),
        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CreateEx(vertical ? WS_EX_DLGMODALFRAME : 0, windowClass, "MySplit", WS_CHILD | WS_VISIBLE,
                    CRect(0, 0, 5, 15), pParentWnd, nID);
}

// The left bound is applied last, so it wins in a frame narrower than 30 pixels. For a frame from
// 0 to 1000, x = 1200 becomes 985.
int CSplitWnd::ClampVertical(int x, const CRect& frameWindow) {
    return std::max<int>(frameWindow.left + kFrameMargin, std::min<int>(x, frameWindow.right - kFrameMargin));
}

int CSplitWnd::ClampHorizontal(int y, const CRect& tabs) {
    return std::max<int>(tabs.top + kTabsTopMargin, std::min<int>(y, tabs.bottom - kTabsBottomMargin));
}

int CSplitWnd::StartCoordinate() const {
    return m_mode == VerticalSplit ? m_ptStart.x : m_ptStart.y;
}

int CSplitWnd::DragCoordinate(CPoint clientPoint) const {
    CPoint screen = clientPoint;
    ClientToScreen(&screen);
    if (m_mode == HorizontalSplit)
        return ClampHorizontal(screen.y, m_bar.TabsScreenRect());
    CRect frame;
    if (CWnd* main = m_bar.MainFrame())
        main->GetWindowRect(&frame);
    return ClampVertical(screen.x, frame);
}

void CSplitWnd::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    SetCapture();
    m_bDragging = TRUE;
    m_ptStart = point;
    ClientToScreen(&m_ptStart);
    // Reset before the first draw, else the rectangle would appear at the offset of the previous
    // drag.
    m_nPosition = 0;
    DrawTracker();
}

void CSplitWnd::OnMouseMove(UINT, CPoint point) {
    if (!m_bDragging)
        return;
    // Erases at the old offset, so it must run before m_nPosition changes.
    DrawTracker();
    m_nPosition = DragCoordinate(point) - StartCoordinate();
    DrawTracker();
}

void CSplitWnd::OnLButtonUp(UINT, CPoint point) {
    if (!m_bDragging)
        return;
    // Kept out of m_nPosition, which EndDrag still needs to erase the rectangle where it was last
    // drawn.
    const int distance = DragCoordinate(point) - StartCoordinate();
    const CPoint reached = m_mode == VerticalSplit ? CPoint(m_ptStart.x + distance, m_ptStart.y)
                                                   : CPoint(m_ptStart.x, m_ptStart.y + distance);
    // Comes before the bar is changed, because DrawTracker starts from the splitter's current
    // window rectangle.
    EndDrag();
    // With m_bGrowRight off, a drag 40 pixels to the left gives distance -40 and widens the bar by
    // 40.
    if (m_mode == VerticalSplit)
        m_bar.GrowWidth(m_bGrowRight ? distance : -distance);
    else
        m_bar.MoveFormListSplitter(reached);
}

void CSplitWnd::OnKillFocus(CWnd*) {
    EndDrag();
}

void CSplitWnd::OnCaptureChanged(CWnd*) {
    EndDrag();
}

void CSplitWnd::EndDrag() {
    if (!m_bDragging)
        return;
    // Cleared first: giving up the capture comes back here.
    m_bDragging = FALSE;
    if (m_bTrackerShown)
        DrawTracker();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CSplitWnd::DrawTracker() {
    CWnd* main = m_bar.MainFrame();
    if (!main)
        return;
    CRect rect;
    GetWindowRect(&rect);
    if (m_mode == VerticalSplit)
        rect.OffsetRect(m_nPosition, 0);
    else
        rect.OffsetRect(0, m_nPosition);
    CRect frame;
    main->GetWindowRect(&frame);
    // A window DC has its origin at the frame's top left corner, so screen coordinates are made
    // relative to it.
    rect.OffsetRect(-frame.left, -frame.top);
    // Over the frame's children too: the rectangle crosses the bar and the MDI area.
    HDC dc = ::GetDCEx(main->m_hWnd, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (!dc)
        return;
    ::DrawFocusRect(dc, &rect);
    ::ReleaseDC(main->m_hWnd, dc);
    m_bTrackerShown = !m_bTrackerShown;
}
