// A side of a frame where bars dock, in rows, or the inside of a floating frame that holds one
// bar. Each side takes from the frame's layout the room its rows need.
#pragma once

#include "CControlBar.h"

#include <vector>

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL bFloating = FALSE) : m_bFloating(bFloating) {}

    // dwStyle gives the side (CBRS_ALIGN_*), nID one of the AFX_IDW_DOCKBAR_* ids.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // Puts the bar on a row of its own after the others, or, with lpRect (screen coordinates),
    // at that place in the row it falls on.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    void RemoveControlBar(CControlBar* pBar);
    BOOL IsFloatingDockBar() const { return m_bFloating; }
    BOOL HoldsBars() const { return !m_rows.empty(); }
    // The bar a floating dock bar holds, or null.
    CControlBar* GetFloatingBar() const;
    // The row the bar lies on, or -1.
    int GetRowOf(const CControlBar* pBar) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}

protected:
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct Slot {
        CControlBar* bar;
        int offset; // where the bar asked to start along the row
    };
    struct Placement {
        CControlBar* bar;
        CRect rect;
    };
    // Lays the rows out along nLength; returns their total thickness, fills places and the rows' starts.
    int LayoutRows(int nLength, std::vector<Placement>* places);
    void LayOutFloating(AFX_SIZEPARENTPARAMS* layout);
    int RowAt(int nPosition, int nLength);

    std::vector<std::vector<Slot>> m_rows;
    std::vector<int> m_rowStarts; // from the last layout
    BOOL m_bFloating;
};
