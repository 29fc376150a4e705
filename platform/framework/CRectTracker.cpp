// The rectangle tracker: geometry of its handles, drawing, hit testing and the tracking loop.
#include "CRectTracker.h"

#include "CDC.h"
#include "CWnd.h"

#include <cstdlib>

namespace {

// Draws a rectangle with its handles and lets the mouse reshape it in a nested message loop.
// Drawing and hit testing work on a normalised copy, while tracking writes to m_rect itself, which
// may be inverted; NormalizeHit translates between the two. Track and TrackRubberBand both end in
// TrackHandle, whose Tracking object holds the capture and the device context for as long as the
// loop runs. Each mouse step moves the edges, lets AdjustRect correct them, and then replaces the
// old outline with the new one. The tables below are indexed by the TrackerHit values, so their
// order must follow that enum.
const int kDefaultHandleSize = 4;

// The edges of a rectangle a handle moves, as members of RECT.
struct MovedEdges {
    LONG RECT::*x;
    LONG RECT::*y;
};
// A null member leaves that axis alone. The last entry, for hitMiddle, moves left and top; the
// step then rebuilds right and bottom from the size.
const MovedEdges kMovedEdges[] = {
    {&RECT::left, &RECT::top},    {&RECT::right, &RECT::top}, {&RECT::right, &RECT::bottom},
    {&RECT::left, &RECT::bottom}, {nullptr, &RECT::top},      {&RECT::right, nullptr},
    {nullptr, &RECT::bottom},     {&RECT::left, nullptr},     {&RECT::left, &RECT::top},
};

// Guards the table lookups: hitNothing is -1 and must not be used as an index.
bool IsHandle(int nHandle) {
    return nHandle >= CRectTracker::hitTopLeft && nHandle <= CRectTracker::hitMiddle;
}

// Where a handle's square lies along one side: at its low end, its middle or its high end.
enum class Place { Low, Mid, High };
struct HandlePlace {
    Place x;
    Place y;
};
// Eight entries, for the corners and sides; hitMiddle has no square and must not be looked up
// here.
const HandlePlace kHandlePlaces[] = {
    {Place::Low, Place::Low},  {Place::High, Place::Low}, {Place::High, Place::High},
    {Place::Low, Place::High}, {Place::Mid, Place::Low},  {Place::High, Place::Mid},
    {Place::Mid, Place::High}, {Place::Low, Place::Mid},
};

// The square's start along a side from lo to hi.
LONG HandleStart(Place place, LONG lo, LONG hi, int size, bool outside) {
    // For a side from 10 to 50 and size 4, the low square starts at 10 inside or 6 outside, the
    // high one at 46 or 50, and the middle one at 28 either way.
    switch (place) {
    case Place::Low:
        return outside ? lo - size : lo;
    case Place::High:
        return outside ? hi : hi - size;
    default:
        return (lo + hi) / 2 - size / 2;
    }
}

LONG RECT::*Opposite(LONG RECT::*edge) {
    if (edge == &RECT::left)
        return &RECT::right;
    if (edge == &RECT::right)
        return &RECT::left;
    return edge == &RECT::top ? &RECT::bottom : &RECT::top;
}

// Keeps a moved edge at least minimum away from the opposite one, on the side it belongs to
// unless inverting is allowed.
void KeepMinimum(RECT& rect, LONG RECT::*edge, LONG minimum, bool allowInvert) {
    const LONG fixed = rect.*Opposite(edge);
    // The sign makes extent positive while the edge is on its own side of the fixed one, so one
    // comparison serves all four edges.
    const LONG direction = (edge == &RECT::right || edge == &RECT::bottom) ? 1 : -1;
    LONG extent = (rect.*edge - fixed) * direction;
    if (!allowInvert && extent < minimum)
        extent = minimum;
    else if (allowInvert && std::labs(extent) < minimum)
        extent = extent < 0 ? -minimum : minimum;
    // With left at 10, a minimum of 8 and right dragged to 12, the extent 2 becomes 8 and right
    // 18. If inverting is allowed and right is at 7, the extent -3 becomes -8 and right 2.
    rect.*edge = fixed + extent * direction;
}

int SwapSides(int nHandle, const int (&pairs)[3][2]) {
    for (const auto& pair : pairs) {
        if (nHandle == pair[0])
            return pair[1];
        if (nHandle == pair[1])
            return pair[0];
    }
    // A handle outside the pairs does not depend on this axis, such as hitTop when left and right
    // are swapped.
    return nHandle;
}

LPCSTR CursorOf(int nHandle) {
    static const LPCSTR cursors[] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                                     IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZEALL};
    // The caller must have ruled out hitNothing.
    return cursors[nHandle];
}

} // namespace

CRectTracker::CRectTracker() : CRectTracker(nullptr, 0) {}

// A null source rectangle gives a zero one. The minimum size of two handles, 8 by 8 here, leaves
// room for the corner squares side by side.
CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle)
    : m_rect(lpSrcRect), m_sizeMin(2 * kDefaultHandleSize, 2 * kDefaultHandleSize),
      m_nHandleSize(kDefaultHandleSize), m_nStyle(nStyle) {}

UINT CRectTracker::GetHandleMask() const {
    // The low four bits are the corners, which always show. 0x50 is top and bottom, which need
    // width; 0xA0 is right and left, which need height. With handles of 4 the room is 12, so a
    // side must be longer than 16. The absolute value covers an inverted rectangle.
    UINT mask = 0x0F;
    const int room = m_nHandleSize * 3;
    if (std::abs(m_rect.Width()) - room > 4)
        mask |= 0x50;
    if (std::abs(m_rect.Height()) - room > 4)
        mask |= 0xA0;
    return mask;
}

void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const {
    CRect rect = m_rect;
    rect.NormalizeRect();
    const bool outside = (m_nStyle & resizeOutside) != 0;
    const HandlePlace& place = kHandlePlaces[nHandle];
    const LONG x = HandleStart(place.x, rect.left, rect.right, m_nHandleSize, outside);
    const LONG y = HandleStart(place.y, rect.top, rect.bottom, m_nHandleSize, outside);
    pHandleRect->SetRect(x, y, x + m_nHandleSize, y + m_nHandleSize);
}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const {
    CRect rect = m_rect;
    rect.NormalizeRect();
    // Outside handles and the hatched border both reach one handle size beyond the rectangle, so a
    // single inflation covers either or both.
    if (m_nStyle & (resizeOutside | hatchedBorder))
        rect.InflateRect(m_nHandleSize, m_nHandleSize);
    *lpTrueRect = rect;
}

int CRectTracker::HitTest(CPoint point) const {
    CRect trueRect;
    GetTrueRect(&trueRect);
    if (!trueRect.PtInRect(point))
        return hitNothing;
    // Handles come first because they lie over the border or the inside, which would otherwise
    // claim the point. Hidden handles are skipped.
    if (HasHandles()) {
        const UINT mask = GetHandleMask();
        for (int handle = hitTopLeft; handle < hitMiddle; ++handle) {
            CRect square;
            GetHandleRect(handle, &square);
            if ((mask & (1u << handle)) && square.PtInRect(point))
                return handle;
        }
    }
    // The hatched border is a grip for moving, like the inside.
    if (m_nStyle & hatchedBorder)
        return hitMiddle;
    // With outside handles but no hatched border, the true rectangle includes gaps between the
    // squares; a point there hits nothing.
    CRect rect = m_rect;
    rect.NormalizeRect();
    return rect.PtInRect(point) ? hitMiddle : hitNothing;
}

int CRectTracker::NormalizeHit(int nHandle) const {
    static const int acrossX[3][2] = {
        {hitTopLeft, hitTopRight}, {hitBottomLeft, hitBottomRight}, {hitLeft, hitRight}};
    static const int acrossY[3][2] = {
        {hitTopLeft, hitBottomLeft}, {hitTopRight, hitBottomRight}, {hitTop, hitBottom}};
    // In m_rect (50, 0, 10, 30) the edge seen on the left is the member right, so hitLeft becomes
    // hitRight. When both axes are inverted the swaps chain: hitTopLeft becomes hitTopRight, then
    // hitBottomRight.
    if (m_rect.Width() < 0)
        nHandle = SwapSides(nHandle, acrossX);
    if (m_rect.Height() < 0)
        nHandle = SwapSides(nHandle, acrossY);
    return nHandle;
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const {
    POINT point{};
    if (nHitTest != HTCLIENT || !pWnd || !::GetCursorPos(&point))
        return FALSE;
    // The cursor position is in screen coordinates, while HitTest expects those of the window's
    // client area.
    pWnd->ScreenToClient(&point);
    const int hit = HitTest(point);
    if (hit == hitNothing)
        return FALSE;
    ::SetCursor(::LoadCursorA(nullptr, CursorOf(hit)));
    return TRUE;
}

void CRectTracker::Draw(CDC* pDC) const {
    CRect rect = m_rect;
    rect.NormalizeRect();
    // The saved state brings back the caller's background mode and drawing objects after the
    // helpers have changed them.
    const int saved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (m_nStyle & (solidLine | dottedLine))
        DrawLine(pDC, rect);
    if (m_nStyle & (hatchInside | hatchedBorder))
        DrawHatching(pDC, rect);
    if (HasHandles())
        DrawHandles(pDC);
    pDC->RestoreDC(saved);
}

void CRectTracker::DrawLine(CDC* pDC, const CRect& rect) const {
    CPen pen(m_nStyle & dottedLine ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
    pDC->SelectObject(&pen);
    // Without the null brush, Rectangle would also fill the inside.
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(rect);
    // Takes the local pen out of the context before its destructor runs, since a pen must not be
    // deleted while selected.
    pDC->SelectStockObject(BLACK_PEN);
}

void CRectTracker::DrawHatching(CDC* pDC, const CRect& rect) const {
    CBrush hatch;
    hatch.CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0));
    if (m_nStyle & hatchInside)
        pDC->FillRect(rect, &hatch);
    if (!(m_nStyle & hatchedBorder))
        return;
    CRect outer = rect;
    outer.InflateRect(m_nHandleSize, m_nHandleSize);
    // The top and bottom strips span the full outer width and the side strips only the inner
    // height, so the four form a frame without overlapping.
    const CRect strips[] = {{outer.left, outer.top, outer.right, rect.top},
                            {outer.left, rect.bottom, outer.right, outer.bottom},
                            {outer.left, rect.top, rect.left, rect.bottom},
                            {rect.right, rect.top, outer.right, rect.bottom}};
    for (const CRect& strip : strips)
        pDC->FillRect(strip, &hatch);
}

void CRectTracker::DrawHandles(CDC* pDC) const {
    const UINT mask = GetHandleMask();
    for (int handle = hitTopLeft; handle < hitMiddle; ++handle) {
        CRect square;
        GetHandleRect(handle, &square);
        if (mask & (1u << handle))
            pDC->FillSolidRect(square, RGB(0, 0, 0));
    }
}

void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd) {
    CRect rect = lpRect;
    rect.NormalizeRect();
    // The context belongs to the clipping window when there is one, so the rectangle has to be
    // converted to that window's coordinates.
    if (pWndClipTo && pWnd)
        pWnd->MapWindowPoints(pWndClipTo, rect);
    pDC->DrawFocusRect(rect);
}

void CRectTracker::AdjustRect(int nHandle, LPRECT lpRect) {
    // Moving the whole rectangle keeps its size, so there is no minimum to apply.
    if (!IsHandle(nHandle) || nHandle == hitMiddle)
        return;
    const MovedEdges& edges = kMovedEdges[nHandle];
    if (edges.x)
        KeepMinimum(*lpRect, edges.x, m_sizeMin.cx, m_bAllowInvert != FALSE);
    if (edges.y)
        KeepMinimum(*lpRect, edges.y, m_sizeMin.cy, m_bAllowInvert != FALSE);
}

void CRectTracker::OnChangedRect(const CRect&) {}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo) {
    const int hit = HitTest(point);
    if (hit == hitNothing)
        return FALSE;
    // Stored for AdjustRect, which receives only the handle and the rectangle.
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(NormalizeHit(hit), pWnd, point, pWndClipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert) {
    m_bAllowInvert = bAllowInvert;
    // The band starts without extent and its right and bottom follow the mouse. The previous
    // m_rect is replaced even if tracking does not start, and a cancelled band goes back to this
    // zero-sized rectangle.
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    return TrackHandle(hitBottomRight, pWnd, point, nullptr);
}

// One tracking: the mouse captured by the window, the outline drawn on a context of the window
// it is clipped to, both given back when it ends.
class CRectTracker::Tracking {
public:
    Tracking(CRectTracker& tracker, int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo)
        : m_tracker(tracker), m_handle(nHandle), m_wnd(pWnd), m_clipTo(pWndClipTo),
          m_drawWnd(pWndClipTo ? pWndClipTo : pWnd), m_saved(tracker.m_rect), m_size(tracker.m_rect.Size()),
          m_edges(kMovedEdges[nHandle]) {
        // The grip keeps its distance to the edges it moves.
        if (m_edges.x)
            m_grip.cx = point.x - tracker.m_rect.*m_edges.x;
        if (m_edges.y)
            m_grip.cy = point.y - tracker.m_rect.*m_edges.y;
        m_wnd->SetCapture();
        m_dc = m_drawWnd->GetDC();
    }
    ~Tracking() {
        m_drawWnd->ReleaseDC(m_dc);
        // The capture may already have passed to another window, which must keep it.
        if (::GetCapture() == m_wnd->m_hWnd)
            ::ReleaseCapture();
        m_tracker.m_bErase = m_tracker.m_bFinalErase = FALSE;
    }
    // A copy would release the device context a second time.
    Tracking(const Tracking&) = delete;
    Tracking& operator=(const Tracking&) = delete;

    // TRUE when the rectangle was changed and kept.
    BOOL Run() {
        MSG msg;
        for (;;) {
            const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
            // Zero means WM_QUIT, which is posted again so that the outer message loop ends too;
            // -1 is an error and just cancels.
            if (got <= 0) {
                if (got == 0)
                    ::PostQuitMessage(static_cast<int>(msg.wParam));
                return Cancel();
            }
            // Checked for each message, because one dispatched earlier may have taken the capture
            // away, and the button release might then never arrive here.
            if (::GetCapture() != m_wnd->m_hWnd)
                return Cancel();
            switch (msg.message) {
            case WM_MOUSEMOVE:
                // Under capture, mouse messages carry client coordinates of the capturing window,
                // the same system as the starting point, with negative values left of or above it.
                Step(CPoint(msg.lParam), false);
                break;
            case WM_LBUTTONUP:
                Step(CPoint(msg.lParam), true);
                return Finish();
            case WM_KEYDOWN:
                // Other keys are swallowed while the mouse is tracked.
                if (msg.wParam == VK_ESCAPE)
                    return Cancel();
                break;
            case WM_RBUTTONDOWN:
                return Cancel();
            default:
                ::DispatchMessageA(&msg);
            }
        }
    }

private:
    void Step(CPoint point, bool final) {
        CRect& rect = m_tracker.m_rect;
        const CRect old = rect;
        if (m_edges.x)
            rect.*m_edges.x = point.x - m_grip.cx;
        if (m_edges.y)
            rect.*m_edges.y = point.y - m_grip.cy;
        // The signed size from the start is used, so a move neither resizes an inverted rectangle
        // nor turns it round.
        if (m_handle == hitMiddle) {
            rect.right = rect.left + m_size.cx;
            rect.bottom = rect.top + m_size.cy;
        }
        m_tracker.AdjustRect(m_handle, &rect);
        // Compared after AdjustRect, which may have put the edges back where they were.
        const bool changed = old != rect;
        // The old outline is erased before OnChangedRect runs, so that anything an override paints
        // does not land under it. The final step erases even without a change, as the outline from
        // the last move is still on screen.
        if (m_moved && (changed || final))
            DrawOutline(old, true, final);
        if (changed)
            m_tracker.OnChangedRect(old);
        if (changed && !final) {
            DrawOutline(rect, false, false);
            // From here on an outline is on screen, which the next step or Cancel has to erase.
            m_moved = true;
        }
    }

    // A press released without any move is a click: the rectangle stays.
    BOOL Finish() {
        // Even a plain click runs a final step, in which AdjustRect may widen a rectangle below
        // the minimum; without this, clicking alone would resize it.
        if (!m_moved)
            m_tracker.m_rect = m_saved;
        // Dragging away and back to the start counts as no change.
        return m_tracker.m_rect != m_saved;
    }

    BOOL Cancel() {
        // m_rect still holds the rectangle last drawn, so the erasing must come before it is
        // restored. OnChangedRect is not called for the restoring.
        if (m_moved)
            DrawOutline(m_tracker.m_rect, true, true);
        m_tracker.m_rect = m_saved;
        return FALSE;
    }

    void DrawOutline(const CRect& rect, bool erase, bool final) {
        // Both flags are set before the virtual call so that an override can read them.
        m_tracker.m_bErase = erase;
        m_tracker.m_bFinalErase = final;
        m_tracker.DrawTrackerRect(rect, m_clipTo, m_dc, m_wnd);
    }

    CRectTracker& m_tracker;
    const int m_handle;
    CWnd* m_wnd;
    CWnd* m_clipTo;
    CWnd* m_drawWnd;
    CDC* m_dc = nullptr;
    // The rectangle at the start, restored on cancel and compared at the end.
    const CRect m_saved;
    const CSize m_size;
    const MovedEdges m_edges;
    CSize m_grip;
    bool m_moved = false;
};

BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo) {
    // Another tracking (or a drag) holds the mouse.
    if (!pWnd || !IsHandle(nHandle) || ::GetCapture())
        return FALSE;
    // An outline drawn over a picture that is still to be painted would stay behind.
    pWnd->UpdateWindow();
    // The constructor takes the capture that Run checks for, and the destructor gives it back on
    // each way out of the loop.
    Tracking tracking(*this, nHandle, pWnd, point, pWndClipTo);
    return tracking.Run();
}
