// Dock bars: rows of docked bars along a side of the frame, and the inside of floating frames.
#include "CDockBar.h"

#include "AfxMsgMap.h"
#include "CFrameWnd.h"

#include <algorithm>

// Keeps docked bars as rows of slots, where a slot holds a bar and the offset it asked for along
// the row. DockControlBar and RemoveControlBar only edit those rows and the bar's style and links;
// windows are placed later, when the frame sends WM_SIZEPARENT and OnSizeParent runs LayoutRows.
// RowAt runs the same layout without output to find which row a drop point hits. A floating dock
// bar skips the rows' geometry and gives its whole area to the bar it holds.
IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
ON_MESSAGE(WM_SIZEPARENT, &CDockBar::OnSizeParent)
END_MESSAGE_MAP()

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    LPCSTR windowClass =
        AfxRegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    return CreateBar(0, windowClass, dwStyle | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, pParentWnd,
                     nID);
}

CControlBar* CDockBar::GetFloatingBar() const {
    // Taking the first slot needs no check of its own, because RemoveControlBar erases rows that
    // become empty and new rows start with a bar.
    return m_bFloating && !m_rows.empty() ? m_rows.front().front().bar : nullptr;
}

int CDockBar::GetRowOf(const CControlBar* pBar) const {
    for (size_t row = 0; row < m_rows.size(); ++row)
        for (const Slot& slot : m_rows[row])
            if (slot.bar == pBar)
                return static_cast<int>(row);
    return -1;
}

int CDockBar::RowAt(int nPosition, int nLength) {
    const int thickness = LayoutRows(nLength, nullptr);
    if (nPosition < 0 || nPosition >= thickness)
        return -1;
    // The layout call above has just refreshed m_rowStarts. Searching from the end finds the last
    // row starting at or before the position: with starts 0 and 26, position 30 gives row 1. It
    // also passes over a row of hidden bars, which has no thickness and shares its start with the
    // row after it.
    for (size_t row = m_rowStarts.size(); row-- > 0;)
        if (nPosition >= m_rowStarts[row])
            return static_cast<int>(row);
    return -1;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect) {
    // Prevents a second slot when the bar is only being moved within this dock bar. Row numbers
    // found below are those after the removal.
    RemoveControlBar(pBar);
    if (::GetParent(pBar->m_hWnd) != m_hWnd)
        ::SetParent(pBar->m_hWnd, m_hWnd);
    // A docked bar takes the alignment of this side, while a floating one keeps its own.
    const DWORD align = m_bFloating ? (pBar->GetBarStyle() & CBRS_ALIGN_ANY) : (m_dwStyle & CBRS_ALIGN_ANY);
    DWORD style = (pBar->GetBarStyle() & ~static_cast<DWORD>(CBRS_ALIGN_ANY | CBRS_FLOATING)) | align;
    pBar->SetBarStyle(m_bFloating ? style | CBRS_FLOATING : style);
    pBar->m_pDockBar = this;
    if (!lpRect || m_bFloating) {
        m_rows.push_back({Slot{pBar, 0}});
        return;
    }
    CRect place(lpRect);
    ScreenToClient(&place);
    CRect client;
    GetClientRect(&client);
    const BOOL horz = IsHorizontal();
    const int across = horz ? place.top : place.left;
    const int row = RowAt(across, horz ? client.Width() : client.Height());
    const Slot slot{pBar, std::max<int>(0, horz ? place.left : place.top)};
    // Outside the rows the bar starts a row of its own, before them when dropped before them.
    if (row < 0) {
        m_rows.insert(across < 0 ? m_rows.begin() : m_rows.end(), std::vector<Slot>{slot});
        return;
    }
    auto& bars = m_rows[static_cast<size_t>(row)];
    bars.push_back(slot);
    // Layout relies on slots being ordered by offset. The sort is stable, so a bar dropped at the
    // same offset as another goes after it.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Slot& a, const Slot& b) { return a.offset < b.offset; });
}

void CDockBar::RemoveControlBar(CControlBar* pBar) {
    for (auto& row : m_rows)
        row.erase(
            std::remove_if(row.begin(), row.end(), [pBar](const Slot& slot) { return slot.bar == pBar; }),
            row.end());
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), [](const auto& row) { return row.empty(); }),
                 m_rows.end());
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = nullptr;
}

int CDockBar::LayoutRows(int nLength, std::vector<Placement>* places) {
    const BOOL horz = IsHorizontal();
    m_rowStarts.clear();
    int start = 0;
    for (const auto& row : m_rows) {
        m_rowStarts.push_back(start);
        int along = 0, thickness = 0;
        for (const Slot& slot : row) {
            // A hidden bar takes no room but keeps its slot, so it returns to the same place when
            // shown.
            if (!slot.bar->IsVisible())
                continue;
            const CSize size = slot.bar->CalcDockedSize(FALSE);
            // In a row 500 long, a 200 bar at 0 followed by a 150 bar asking for 400 puts the
            // second at max(200, min(400, 350)) = 350. At length 300 it goes to 200 and runs past
            // the end. The stored offset is untouched, so the bar moves back when the row grows.
            const int length = std::min<int>(horz ? size.cx : size.cy, nLength);
            // A bar past the end of the row is pulled back into view, but never over the one before it.
            const int from = std::max(along, std::min<int>(slot.offset, nLength - length));
            const int thick = horz ? size.cy : size.cx;
            if (places)
                places->push_back({slot.bar, horz ? CRect(from, start, from + length, start + thick)
                                                  : CRect(start, from, start + thick, from + length)});
            along = from + length;
            thickness = std::max(thickness, thick);
        }
        start += thickness;
    }
    return start;
}

void CDockBar::LayOutFloating(AFX_SIZEPARENTPARAMS* layout) {
    const CRect room(layout->rect);
    // Leaves an empty rectangle, since a floating dock bar takes all the room; this is reported
    // even when no windows are to be moved.
    layout->rect.right = layout->rect.left;
    layout->rect.bottom = layout->rect.top;
    if (!layout->hDWP)
        return;
    layout->hDWP = ::DeferWindowPos(layout->hDWP, m_hWnd, nullptr, room.left, room.top, room.Width(),
                                    room.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    // Positioned separately because windows in one deferred batch must share a parent, and this
    // bar is a child of the dock bar. Hence also the origin 0, 0.
    if (CControlBar* bar = GetFloatingBar())
        ::SetWindowPos(bar->m_hWnd, nullptr, 0, 0, room.Width(), room.Height(),
                       SWP_NOACTIVATE | SWP_NOZORDER);
}

LRESULT CDockBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (m_bFloating) {
        LayOutFloating(layout);
        return 0;
    }
    const BOOL horz = IsHorizontal();
    const CRect room(layout->rect);
    std::vector<Placement> places;
    const int thickness = LayoutRows(horz ? room.Width() : room.Height(), &places);
    TakeRoom(layout, horz ? CSize(room.Width(), thickness) : CSize(thickness, room.Height()));
    // Without hDWP the message only works out the room, so the bars stay where they are.
    if (!layout->hDWP)
        return 0;
    for (const Placement& place : places)
        ::SetWindowPos(place.bar->m_hWnd, nullptr, place.rect.left, place.rect.top, place.rect.Width(),
                       place.rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    return 0;
}
