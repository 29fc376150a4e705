// The project bar's splitters: the vertical one on the bar's free edge changes the bar's width,
// the horizontal one moves the line between the upper tree and the forms list. A drag shows a
// dotted rectangle over the main frame and tells the bar where it ended.
#pragma once

#include "CWnd.h"

class CProjBar;

class CSplitWnd : public CWnd {
public:
    enum Mode { HorizontalSplit = 0, VerticalSplit = 1 };

    CSplitWnd(CProjBar& bar, Mode mode);

    BOOL Create(CWnd* pParentWnd, UINT nID);
    Mode GetMode() const { return m_mode; }
    // The bar docked on the left grows when its vertical splitter moves right; docked on the
    // right, when it moves left.
    void SetGrowRight(BOOL growRight) { m_bGrowRight = growRight; }
    BOOL IsDragging() const { return m_bDragging; }

    // How far the splitter may be dragged: the main frame's edges less 15 pixels for the
    // vertical splitter, the tab control's top + 50 and bottom - 25 for the horizontal one.
    static int ClampVertical(int x, const CRect& frameWindow);
    static int ClampHorizontal(int y, const CRect& tabs);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    // The screen coordinate the drag has reached, kept inside the clamps.
    int DragCoordinate(CPoint clientPoint) const;
    int StartCoordinate() const;
    // Draws, and drawn again erases, the dotted rectangle at the drag position.
    void DrawTracker();
    void EndDrag();

    CProjBar& m_bar;
    Mode m_mode;
    BOOL m_bGrowRight = TRUE;
    BOOL m_bDragging = FALSE;
    BOOL m_bTrackerShown = FALSE;
    CPoint m_ptStart;
    int m_nPosition = 0; // from the start of the drag
};
