// The selection of a design surface: clicks, rubber bands, moves and the layout operations.
#include "CWidgetSelection.h"

#include "CAbstractWidget.h"
#include "CFormPanelWnd.h"
#include "CMainFrame.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "PreferenceStore.h"
#include "WidgetKind.h"

#include "CDC.h"
#include "CMenu.h"
#include "CWnd.h"

#include <algorithm>

namespace {

// A frame's area: its rectangle with the hatched border and the outside handles.
constexpr int kFrameMargin = 2 * CMyRectTracker::kHandleSize;
constexpr UINT kSingleStyle = CRectTracker::hatchedBorder | CRectTracker::resizeOutside;
// The dotted line marks the first of several selected widgets, the one the others are aligned and
// sized to.
constexpr UINT kReferenceStyle = kSingleStyle | CRectTracker::dottedLine;

// Rounds toward zero to a multiple of the step: 37 with step 8 gives 32, and -5 gives 0. A step of
// zero or less leaves the coordinate alone, which also avoids dividing by zero.
int Snapped(int c, int step) {
    return step > 0 ? c - c % step : c;
}

CWnd* WndOf(HWND window) {
    return CWnd::FromHandle(window);
}

// The widgets are changed with the surface's drawing off and the area they covered and cover is
// repainted once at the end: each window moved repaints what it uncovers and covers at once,
// which for a large selection costs far more than the moves themselves. A hidden surface stays
// as it is.
class FrozenSurface {
public:
    // Visibility is tested first because turning redraw back on makes a window visible, so a
    // hidden surface would appear.
    explicit FrozenSurface(HWND surface)
        : m_hSurface(surface), m_bFrozen(surface && (::GetWindowLongPtrA(surface, GWL_STYLE) & WS_VISIBLE)) {
        if (m_bFrozen)
            ::SendMessageA(m_hSurface, WM_SETREDRAW, FALSE, 0);
    }
    // Redraw must be on again before the area is invalidated. The widgets are child windows, so
    // they have to be included explicitly.
    ~FrozenSurface() {
        if (!m_bFrozen)
            return;
        ::SendMessageA(m_hSurface, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(m_hSurface, &m_area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    FrozenSurface(const FrozenSurface&) = delete;
    FrozenSurface& operator=(const FrozenSurface&) = delete;

    // Call it before and after a change, so that the area holds both the old and the new place.
    // UnionRect ignores an empty rectangle, so the initial zero area does not stretch the result
    // to the origin.
    void Cover(const CZVUsedWidget& widget) {
        CRect area = widget.GetRect();
        area.InflateRect(kFrameMargin, kFrameMargin);
        m_area.UnionRect(m_area, area);
    }

private:
    HWND m_hSurface;
    bool m_bFrozen;
    CRect m_area{0, 0, 0, 0};
};

} // namespace

// The bounds are kept as a pointer, so they must outlive the tracker, and a later change of the
// form's size is seen without an update.
CMyRectTracker::CMyRectTracker(const CRect& rect, const CRect* bounds)
    : CRectTracker(rect, 0), m_pBounds(bounds) {
    m_sizeMin = CSize(kMinimumSize, kMinimumSize);
    m_nHandleSize = kHandleSize;
}

// With no handles in the mask, a frame in a group can neither show nor hit a resize handle.
UINT CMyRectTracker::GetHandleMask() const {
    return m_bResizable ? CRectTracker::GetHandleMask() : 0;
}

// Only the edges the handle moves are snapped, so resizing on one side never shifts the opposite
// side.
void CMyRectTracker::Snap(int nHandle, CRect& rect) const {
    const PreferenceStore* preferences = PreferenceStore::Get();
    if (!preferences || !preferences->m_bAlignToGrid)
        return;
    const int g = preferences->m_nGridWidth;
    const int h = preferences->m_nGridHeight;
    // Which edges each handle moves: left, top, right, bottom.
    static const bool kMoved[9][4] = {
        {true, true, false, false},  {false, true, true, false},  {false, false, true, true},
        {true, false, false, true},  {false, true, false, false}, {false, false, true, false},
        {false, false, false, true}, {true, false, false, false}, {true, true, false, false},
    };
    // Guards the table index: a miss is reported as -1, and hitMiddle (8) is the last row.
    if (nHandle < 0 || nHandle > hitMiddle)
        return;
    const CRect before = rect;
    if (kMoved[nHandle][0])
        rect.left = Snapped(rect.left, g);
    if (kMoved[nHandle][1])
        rect.top = Snapped(rect.top, h);
    if (kMoved[nHandle][2])
        rect.right = Snapped(rect.right, g);
    if (kMoved[nHandle][3])
        rect.bottom = Snapped(rect.bottom, h);
    // A move snaps the left and top edges, then shifts the other two by the same amount to keep
    // the size. With a grid width of 8, a span of 37 to 87 becomes 32 to 82, still 50 wide.
    if (nHandle == hitMiddle) {
        rect.right += rect.left - before.left;
        rect.bottom += rect.top - before.top;
    }
}

// Shifts the rectangle without resizing it. Only the width and height of the bounds count, since
// widget coordinates start at the form's own corner. With a width of 400, a right edge at 410 is
// moved by -11 to 399.
void CMyRectTracker::Clamp(CRect& rect) const {
    if (!m_pBounds)
        return;
    const int width = m_pBounds->Width();
    const int height = m_pBounds->Height();
    if (rect.left < 0)
        rect.OffsetRect(-rect.left, 0);
    if (rect.top < 0)
        rect.OffsetRect(0, -rect.top);
    if (rect.right > width)
        rect.OffsetRect(width - 1 - rect.right, 0);
    if (rect.bottom > height)
        rect.OffsetRect(0, height - 1 - rect.bottom);
}

// Track calls this for each mouse position, and MoveGroup calls it for its first frame. Clamp
// follows Snap so that the form's bounds win over the grid.
void CMyRectTracker::AdjustRect(int nHandle, LPRECT lpRect) {
    CRect rect(*lpRect);
    Snap(nHandle, rect);
    if (g_pMainFrame) {
        g_pMainFrame->ShowPosition(rect.left, rect.top);
        g_pMainFrame->ShowSize(rect.Width(), rect.Height());
    }
    Clamp(rect);
    *lpRect = rect;
    CRectTracker::AdjustRect(nHandle, lpRect);
}

CSelectionFrame::CSelectionFrame(CZVUsedWidget* widget, const CRect* bounds)
    : m_pWidget(widget), m_tracker(widget->GetRect(), bounds) {}

// The tracker holds its own copy of the rectangle, so this must follow every change of the
// widget's; MoveGroup starts from the tracker's copy.
void CSelectionFrame::Follow() {
    m_tracker.m_rect = m_pWidget->GetRect();
}

CWidgetSelection::CWidgetSelection(CFormPanelWnd* surface, CZVDefaultWidget* form, HWND surfaceWindow)
    : m_pSurface(surface), m_pForm(form), m_hSurface(surfaceWindow) {
    m_rubberBand.m_nStyle = CRectTracker::dottedLine;
    m_rubberBand.m_sizeMin = CSize(0, 0);
}

CWidgetSelection::~CWidgetSelection() {
    m_frames.clear();
}

void CWidgetSelection::Report() const {
    if (m_pSurface)
        m_pSurface->RefreshPropertySheet();
}

void CWidgetSelection::MarkModified() const {
    if (m_pSurface)
        m_pSurface->MarkModified();
}

// The new frame goes to the front, which makes the latest widget the reference for aligning and
// sizing. It does not look for duplicates itself; AddAll and OnLButtonDown ask IsSelected
// beforehand. The returned pointer stays valid while the frame is selected, because the vector
// moves only the owning pointers.
CSelectionFrame* CWidgetSelection::Add(CZVUsedWidget* widget, bool clearFirst, bool report) {
    if (clearFirst)
        RemoveAll(report);
    m_frames.insert(m_frames.begin(), std::make_unique<CSelectionFrame>(widget, &m_pForm->GetRect()));
    if (report)
        Report();
    return m_frames.front().get();
}

// Only the frames change, so they are drawn at once over the widgets as they stand; the first
// frame before, which loses its handles or its reference outline, is repainted. Repainting the
// surface would repaint every widget under it (the surface does not clip its children).
void CWidgetSelection::AddAll(const std::vector<CZVUsedWidget*>& widgets) {
    // Remains valid through the insertions below, as the frames themselves do not move in memory.
    CSelectionFrame* previousHead = GetHeadFrame();
    bool added = false;
    for (CZVUsedWidget* widget : widgets)
        if (!IsSelected(widget)) {
            Add(widget, false, false);
            added = true;
        }
    if (added && previousHead)
        InvalidateFrame(*previousHead);
    Redraw();
}

// Invalidates the widget's present rectangle plus the margin for border and handles. Call it
// before moving the widget, or the old place keeps its frame.
void CWidgetSelection::InvalidateFrame(const CSelectionFrame& frame) const {
    CRect area = frame.m_pWidget->GetRect();
    area.InflateRect(kFrameMargin, kFrameMargin);
    ::InvalidateRect(m_hSurface, &area, TRUE);
    HWND window = frame.m_pWidget->GetWindow();
    if (frame.m_pWidget->GetKindSign() != zvkind::ListView || !window)
        return;
    // The point near the corner finds the list view's header child. When no child lies there, the
    // call returns the list view itself, and the extra repaint is skipped.
    HWND header = ::ChildWindowFromPoint(window, POINT{3, 3});
    if (!header || header == window)
        return;
    for (HWND part : {window, header}) {
        ::InvalidateRect(part, nullptr, TRUE);
        ::UpdateWindow(part);
    }
}

void CWidgetSelection::Remove(CZVUsedWidget* widget, bool report) {
    auto found =
        std::find_if(m_frames.begin(), m_frames.end(),
                     [widget](const std::unique_ptr<CSelectionFrame>& f) { return f->m_pWidget == widget; });
    if (found == m_frames.end())
        return;
    // Must come before the erase, which destroys the frame. A widget that is not selected causes
    // neither a repaint nor a report.
    InvalidateFrame(**found);
    m_frames.erase(found);
    if (report)
        Report();
}

void CWidgetSelection::RemoveAll(bool report) {
    for (const auto& frame : m_frames)
        InvalidateFrame(*frame);
    m_frames.clear();
    if (report)
        Report();
}

// Two widget objects sharing one window count as the same selection. The test for a null window
// keeps widgets without windows from all matching each other.
bool CWidgetSelection::IsSelected(const CZVUsedWidget* widget) const {
    return std::any_of(m_frames.begin(), m_frames.end(), [widget](const std::unique_ptr<CSelectionFrame>& f) {
        return f->m_pWidget == widget ||
               (widget->GetWindow() && f->m_pWidget->GetWindow() == widget->GetWindow());
    });
}

CSelectionFrame* CWidgetSelection::FindFrame(CPoint point) const {
    for (const auto& frame : m_frames) {
        const int hit = frame->m_tracker.HitTest(point);
        // Accepts the eight handles only. A point in the middle of a frame is left to the form's
        // own hit test, which can find a child lying inside the selected widget.
        if (hit >= CRectTracker::hitTopLeft && hit <= CRectTracker::hitLeft)
            return frame.get();
    }
    return nullptr;
}

CSelectionFrame* CWidgetSelection::FindFrame(HWND window) const {
    for (const auto& frame : m_frames)
        if (frame->m_pWidget->GetWindow() == window)
            return frame.get();
    return nullptr;
}

CZVUsedWidget* CWidgetSelection::GetFirstWidget() const {
    return m_frames.empty() ? nullptr : m_frames.front()->m_pWidget;
}

std::vector<CZVUsedWidget*> CWidgetSelection::GetWidgets() const {
    std::vector<CZVUsedWidget*> widgets;
    for (const auto& frame : m_frames)
        widgets.push_back(frame->m_pWidget);
    return widgets;
}

// Keeps the pages that every selected kind offers: masks 0111 and 0110 give 0110. A widget without
// a kind empties the mask. The early return matters, as an empty loop would leave all bits set.
uint64_t CWidgetSelection::GetCommonPageMask() const {
    if (m_frames.empty())
        return 0;
    uint64_t mask = ~uint64_t{0};
    for (const auto& frame : m_frames) {
        CAbstractWidget* kind = frame->m_pWidget->GetDefinition()->GetKind();
        mask &= kind ? kind->GetPageMask() : 0;
    }
    return mask;
}

CRect CWidgetSelection::GetBoundingRect() const {
    if (m_frames.empty())
        return CRect(0, 0, 0, 0);
    CRect bounds = m_frames.front()->m_pWidget->GetRect();
    for (const auto& frame : m_frames)
        bounds.UnionRect(&bounds, &frame->m_pWidget->GetRect());
    return bounds;
}

// Updating the surface updates its children, the widgets' windows, with it: each frame then draws
// over its widget as painted.
void CWidgetSelection::Draw(HDC dc) {
    ::UpdateWindow(m_hSurface);
    CDC* pDC = CDC::FromHandle(dc);
    // Drawing also sets the state used for hit testing: a sole frame becomes resizable, while
    // frames in a group can only be moved. After the selection changes, Draw must therefore run
    // before the next FindFrame or tracking.
    const bool single = m_frames.size() == 1;
    for (const auto& frame : m_frames) {
        frame->m_tracker.m_bResizable = single;
        const bool reference = !single && frame == m_frames.front();
        frame->m_tracker.m_bFirst = reference;
        frame->m_tracker.m_nStyle = reference ? kReferenceStyle : kSingleStyle;
        frame->m_tracker.Draw(pDC);
    }
}

void CWidgetSelection::Redraw() {
    HDC dc = ::GetDC(m_hSurface);
    Draw(dc);
    ::ReleaseDC(m_hSurface, dc);
}

// Handles are tried first because they lie outside their widget, where the form would find a
// neighbour or nothing.
CZVUsedWidget* CWidgetSelection::HitWidget(CPoint point) const {
    if (CSelectionFrame* frame = FindFrame(point))
        return frame->m_pWidget;
    return m_pForm->HitTest(point.x, point.y);
}

// A press on empty ground starts a rubber band. A press on a widget updates the selection, then
// drags it unless the form is locked. The property sheet is told once, at the end, which is why
// the calls in between pass false for reporting.
void CWidgetSelection::OnLButtonDown(CPoint point, bool shift, bool) {
    CZVUsedWidget* hit = HitWidget(point);
    if (!hit) {
        TrackRubberBand(point, shift);
    } else {
        // Pressing a widget already selected, without Shift, keeps the whole selection, so that a
        // group can be dragged by any member.
        if (!IsSelected(hit)) {
            // A sole frame shows resize handles, which it loses when Shift adds a second widget,
            // so its area must be repainted.
            if (m_frames.size() == 1)
                InvalidateFrame(*m_frames.front());
            HWND window = hit->GetWindow();
            // The widget registered for the window is preferred to the one hit; the hit one is
            // used when there is none.
            auto* widget = CZVUsedWidget::FromWindow(window);
            Add(widget ? widget : hit, !shift, false);
        } else if (shift) {
            Remove(hit, false);
        }
        // Needed before tracking, since Draw decides whether the frames are resizable.
        Redraw();
        if (!m_frames.empty() && !m_pForm->IsLocked()) {
            if (m_frames.size() == 1)
                TrackSingle(*m_frames.front(), point);
            else if (MoveGroup(point))
                MarkModified();
        }
    }
    Redraw();
    Report();
}

void CWidgetSelection::TrackSingle(CSelectionFrame& frame, CPoint point) {
    // Track runs its own mouse loop and returns false when cancelled or when nothing changed.
    if (!frame.m_tracker.Track(WndOf(m_hSurface), point, TRUE))
        return;
    // The widget still has its old rectangle here, so this clears the old place.
    InvalidateFrame(frame);
    // Tracking may pull an edge past the opposite one, which leaves the rectangle inverted.
    frame.m_tracker.m_rect.NormalizeRect();
    if (frame.m_tracker.m_rect == frame.m_pWidget->GetRect())
        return;
    frame.m_pWidget->SetRect(frame.m_tracker.m_rect);
    frame.Follow();
    MarkModified();
}

// Moves all frames in a private message loop, showing only outlines; the widgets themselves are
// moved once, after the loop. Returns whether any rectangle changed, and the caller marks the form
// modified.
bool CWidgetSelection::MoveGroup(CPoint point) {
    ::SetCapture(m_hSurface);
    HDC dc = ::GetDC(m_hSurface);
    for (const auto& frame : m_frames)
        if (frame->m_tracker.m_rect != frame->m_pWidget->GetRect())
            ::MessageBeep(MB_OK);
    bool drawn = false;
    bool moved = false;
    CPoint last = point;
    auto drawOutlines = [&] {
        for (const auto& frame : m_frames)
            ::DrawFocusRect(dc, &frame->m_tracker.m_rect);
    };
    MSG message;
    // The loop also ends when another window takes the capture or when WM_QUIT arrives.
    while (::GetCapture() == m_hSurface && ::GetMessageA(&message, nullptr, 0, 0)) {
        if (message.message == WM_LBUTTONUP || message.message == WM_RBUTTONDOWN)
            break;
        if (message.message == WM_KEYDOWN) {
            if (message.wParam == VK_ESCAPE)
                break;
            continue;
        }
        if (message.message != WM_MOUSEMOVE || message.hwnd != m_hSurface) {
            ::DispatchMessageA(&message);
            continue;
        }
        // The casts keep the sign: with the mouse captured, the cursor can be left of or above the
        // surface, and 0xFFFB must read as -5.
        const CPoint now(static_cast<short>(LOWORD(message.lParam)),
                         static_cast<short>(HIWORD(message.lParam)));
        CSelectionFrame& first = *m_frames.front();
        CRect unadjusted = first.m_tracker.m_rect;
        unadjusted.OffsetRect(now.x - last.x, now.y - last.y);
        CRect adjusted = unadjusted;
        first.m_tracker.AdjustRect(CRectTracker::hitMiddle, &adjusted);
        // The first frame is snapped and clamped, and its real distance is applied to all, which
        // keeps their spacing. With a grid of 8, a left edge at 40 and the mouse going from 100 to
        // 105, 45 snaps back to 40 and dx is 0. At 108, 48 stays and dx is 8.
        const int dx = now.x - last.x + adjusted.left - unadjusted.left;
        const int dy = now.y - last.y + adjusted.top - unadjusted.top;
        // DrawFocusRect inverts pixels, so drawing the same outlines again erases them. This has
        // to happen before the rectangles change.
        if (drawn)
            drawOutlines();
        for (const auto& frame : m_frames) {
            CRect& rect = frame->m_tracker.m_rect;
            const CRect before = rect;
            rect.OffsetRect(dx, dy);
            frame->m_tracker.Clamp(rect);
            moved = moved || rect != before;
        }
        drawOutlines();
        drawn = true;
        // Advances by the distance applied, not to the mouse position, so small movements add up
        // until they reach the next grid line.
        last.Offset(dx, dy);
    }
    // Erases the last outlines, which are still on the screen.
    if (drawn)
        drawOutlines();
    ::ReleaseDC(m_hSurface, dc);
    if (::GetCapture() == m_hSurface)
        ::ReleaseCapture();
    if (!moved)
        return false;
    for (const auto& frame : m_frames) {
        // The order matters: invalidate the old place, move the widget, then take over the
        // rectangle it now reports.
        InvalidateFrame(*frame);
        frame->m_pWidget->SetRect(frame->m_tracker.m_rect);
        frame->Follow();
    }
    return true;
}

void CWidgetSelection::TrackRubberBand(CPoint point, bool shift) {
    // Without Shift the old selection goes even if no band is drawn afterwards.
    if (!shift)
        RemoveAll(false);
    if (!m_rubberBand.TrackRubberBand(WndOf(m_hSurface), point, TRUE))
        return;
    m_rubberBand.m_rect.NormalizeRect();
    // Draws the finished band again so that it stays visible while the popup menu is open.
    HDC dc = ::GetDC(m_hSurface);
    m_rubberBand.Draw(CDC::FromHandle(dc));
    ::ReleaseDC(m_hSurface, dc);
    CMenu menu;
    if (menu.LoadMenu(IDR_INSERT_MENU)) {
        POINT cursor;
        ::GetCursorPos(&cursor);
        ::TrackPopupMenu(menu.GetSubMenu(0)->GetSafeHmenu(), TPM_CENTERALIGN | TPM_LEFTBUTTON, cursor.x,
                         cursor.y - 10, 0, ::GetAncestor(m_hSurface, GA_ROOT), nullptr);
    }
    CRect outline;
    // The true rectangle includes what the tracker draws around its edges.
    m_rubberBand.GetTrueRect(&outline);
    ::InvalidateRect(m_hSurface, &outline, TRUE);
}

// Descends to the innermost widgets: one with children is not selected itself, even when the
// marker encloses it.
void CWidgetSelection::SelectInside(CZVUsedWidget* widget, const CRect& marker) {
    if (!widget->GetChildren().empty()) {
        for (CZVUsedWidget* child : widget->GetChildren())
            SelectInside(child, marker);
        return;
    }
    const CRect& rect = widget->GetRect();
    // The widget must lie wholly inside the marker; touching edges count as inside.
    if (rect.left >= marker.left && rect.top >= marker.top && rect.right <= marker.right &&
        rect.bottom <= marker.bottom)
        Add(widget, false, true);
}

void CWidgetSelection::SelectInside(const CRect& marker, bool shift) {
    if (!shift)
        RemoveAll(true);
    for (CZVUsedWidget* child : m_pForm->GetChildren())
        SelectInside(child, marker);
    Redraw();
}

// Hands the first selected widget's rectangle to a change of all the others. It is copied, so it
// stays fixed during the loop. With fewer than two widgets nothing happens.
template <typename Change> void CWidgetSelection::ChangeOthers(Change change) {
    if (m_frames.size() < 2)
        return;
    const CRect reference = m_frames.front()->m_pWidget->GetRect();
    ChangeFrom(1, [&](CZVUsedWidget& widget) { change(widget, reference); });
}

template <typename Change> void CWidgetSelection::ChangeAll(Change change) {
    ChangeFrom(0, change);
}

// Every geometry change through here covers the old and the new area and brings the frame along.
template <typename Change> void CWidgetSelection::ChangeFrom(size_t first, Change change) {
    {
        // The inner block ends the freeze before Redraw; frames drawn while drawing is off would
        // not appear.
        FrozenSurface frozen(m_hSurface);
        for (size_t i = first; i < m_frames.size(); ++i) {
            CSelectionFrame& frame = *m_frames[i];
            frozen.Cover(*frame.m_pWidget);
            InvalidateFrame(frame);
            change(*frame.m_pWidget);
            frame.Follow();
            frozen.Cover(*frame.m_pWidget);
        }
    }
    Redraw();
}

void CWidgetSelection::AlignLeft() {
    ChangeOthers([](CZVUsedWidget& w, const CRect& r) { w.MoveTo(r.left, w.GetRect().top); });
}

void CWidgetSelection::AlignTop() {
    ChangeOthers([](CZVUsedWidget& w, const CRect& r) { w.MoveTo(w.GetRect().left, r.top); });
}

void CWidgetSelection::AlignRight() {
    // Shifts by the distance between the right edges: with the reference at 200 and the widget at
    // 150, it moves by 50 and keeps its width.
    ChangeOthers([](CZVUsedWidget& w, const CRect& r) { w.OffsetBy(r.right - w.GetRect().right, 0); });
}

void CWidgetSelection::AlignBottom() {
    ChangeOthers([](CZVUsedWidget& w, const CRect& r) { w.OffsetBy(0, r.bottom - w.GetRect().bottom); });
}

void CWidgetSelection::MakeSameSize() {
    ChangeOthers([](CZVUsedWidget& w, const CRect& r) { w.SetSize(r.Width(), r.Height()); });
}

void CWidgetSelection::MakeSameWidth() {
    ChangeOthers([](CZVUsedWidget& w, const CRect& r) { w.SetSize(r.Width(), w.GetRect().Height()); });
}

void CWidgetSelection::MakeSameHeight() {
    ChangeOthers([](CZVUsedWidget& w, const CRect& r) { w.SetSize(w.GetRect().Width(), r.Height()); });
}

// Moves the selection as one block, so the widgets keep their places relative to each other.
void CWidgetSelection::CenterVertically() {
    if (m_frames.empty())
        return;
    RECT client;
    ::GetClientRect(m_hSurface, &client);
    const CRect bounds = GetBoundingRect();
    // The client area starts at 0, so its bottom is its height. With a height of 300 and bounds
    // from 20 to 120, the shift is 200 / 2 - 20 = 80, which puts the block at 100 to 200.
    const int dy = (client.bottom + bounds.top - bounds.bottom) / 2 - bounds.top;
    Nudge(0, dy);
}

void CWidgetSelection::CenterHorizontally() {
    if (m_frames.empty())
        return;
    RECT client;
    ::GetClientRect(m_hSurface, &client);
    const CRect bounds = GetBoundingRect();
    const int dx = (client.right + bounds.left - bounds.right) / 2 - bounds.left;
    Nudge(dx, 0);
}

// Keeps the first and last widget in place and spreads those between with equal gaps. Fewer than
// three leave nothing to move, and the early return also keeps n - 1 from being zero.
void CWidgetSelection::SpaceEvenly(bool vertical) {
    const int n = GetCount();
    if (n < 3)
        return;
    auto start = [vertical](const CSelectionFrame* f) {
        return vertical ? f->m_pWidget->GetRect().top : f->m_pWidget->GetRect().left;
    };
    auto extent = [vertical](const CSelectionFrame* f) {
        return vertical ? f->m_pWidget->GetRect().Height() : f->m_pWidget->GetRect().Width();
    };
    int total = 0;
    for (const auto& frame : m_frames) {
        // Rank 0 means not yet ranked, so values from an earlier call must be cleared first.
        frame->m_nRank = 0;
        total += extent(frame.get());
    }
    // One slot more than needed, so that ranks from 1 to n serve as indexes.
    std::vector<CSelectionFrame*> ranked(n + 1, nullptr);
    for (int r = 1; r <= n; ++r) {
        CSelectionFrame* lowest = nullptr;
        // The strict comparison lets the frame nearer the front win a tie. Each round finds one,
        // as n rounds rank n frames.
        for (const auto& frame : m_frames)
            if (!frame->m_nRank && (!lowest || start(frame.get()) < start(lowest)))
                lowest = frame.get();
        lowest->m_nRank = r;
        ranked[r] = lowest;
    }
    const CRect bounds = GetBoundingRect();
    // The gap is negative when the widgets take more room than the bounds, and they then overlap
    // evenly.
    const int gap = ((vertical ? bounds.Height() : bounds.Width()) - total) / (n - 1);
    int position = start(ranked[n]);
    // Works back from the last widget. Three widgets 20 wide at 0, 30 and 100 have bounds of 120
    // and a gap of (120 - 60) / 2 = 30, so the middle one goes to 100 - 50 = 50. A remainder of
    // the division ends up between the first two.
    for (int r = n - 1; r >= 2; --r) {
        CSelectionFrame* frame = ranked[r];
        position -= extent(frame) + gap;
        InvalidateFrame(*frame);
        const CRect& rect = frame->m_pWidget->GetRect();
        frame->m_pWidget->MoveTo(vertical ? rect.left : position, vertical ? position : rect.top);
        frame->Follow();
    }
    Redraw();
}

void CWidgetSelection::SpaceEvenlyDown() {
    SpaceEvenly(true);
}

void CWidgetSelection::SpaceEvenlyAcross() {
    SpaceEvenly(false);
}

void CWidgetSelection::Nudge(int dx, int dy) {
    ChangeAll([dx, dy](CZVUsedWidget& w) { w.OffsetBy(dx, dy); });
}

void CWidgetSelection::NudgeSize(int dx, int dy) {
    NudgeBounds(0, 0, dx, dy);
}

void CWidgetSelection::NudgeBounds(int dx, int dy, int dw, int dh) {
    ChangeAll([=](CZVUsedWidget& w) {
        const CRect& r = w.GetRect();
        // Width and height never fall below 1: a width of 5 changed by -10 becomes 1. Position and
        // size change in one SetRect call.
        w.SetRect(CRect(r.left + dx, r.top + dy, r.left + dx + std::max(1, r.Width() + dw),
                        r.top + dy + std::max(1, r.Height() + dh)));
    });
}

void CWidgetSelection::DeleteSelected() {
    if (m_frames.empty()) {
        ::MessageBeep(MB_OK);
        return;
    }
    // The frames go first, so that no frame is left over a widget that is gone.
    const std::vector<CZVUsedWidget*> widgets = GetWidgets();
    RemoveAll(false);
    for (CZVUsedWidget* widget : widgets)
        widget->GetParent()->RemoveUsedWidget(widget);
    // The sheet is refreshed once, after the widgets are gone.
    Report();
}

// Has every selected widget apply its properties before the frames are drawn over them.
void CWidgetSelection::RefreshAll() {
    for (const auto& frame : m_frames)
        frame->m_pWidget->ApplyProperties();
    Redraw();
}

// This and the similar setters below only pass the value to each widget; they do not redraw the
// frames.
void CWidgetSelection::SetInt2OnAll(int value, int id1, int id2) {
    for (const auto& frame : m_frames)
        frame->m_pWidget->SetPropInt2(value, id1, id2);
}

void CWidgetSelection::SetIntOnAll(int value, int id1, int id2, int id3) {
    for (const auto& frame : m_frames)
        frame->m_pWidget->SetPropInt(value, id1, id2, id3);
}

void CWidgetSelection::SetInt4OnAll(int value, int id1, int id2, int id3, int id4) {
    for (const auto& frame : m_frames)
        frame->m_pWidget->SetPropInt4(value, id1, id2, id3, id4);
}

void CWidgetSelection::SetFlagOnAll(int mask, int on, int id1, int id2, int id3) {
    for (const auto& frame : m_frames)
        frame->m_pWidget->SetPropFlag(mask, on, id1, id2, id3);
}

void CWidgetSelection::SetString4OnAll(const char* text, int id1, int id2, int id3, int id4) {
    for (const auto& frame : m_frames)
        frame->m_pWidget->SetPropString4(text, id1, id2, id3, id4);
}

void CWidgetSelection::SetBoolOnAll(int value, int id1, int id2, int id3) {
    for (const auto& frame : m_frames)
        frame->m_pWidget->SetPropBool(value, id1, id2, id3);
}

// Goes through ChangeAll, unlike the property setters above, because the frames must follow the
// new rectangles and the uncovered area needs repainting.
void CWidgetSelection::SetGeometryOnAll(int x, int y, int width, int height) {
    ChangeAll([=](CZVUsedWidget& w) { w.SetGeometry(x, y, width, height); });
}
