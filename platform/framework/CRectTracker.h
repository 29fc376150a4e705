// A rectangle the user moves and resizes with the mouse: its outline, hatched border and resize
// handles are drawn on a window, a press on it is tracked in a loop of its own with the mouse
// captured, and a press elsewhere can draw a rubber band instead.
#pragma once

#include "CRect.h"

class CDC;
class CWnd;

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    // Handles as the user sees them on the normalised rectangle.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker() = default;

    void Draw(CDC* pDC) const;
    // The area Draw covers: the normalised rectangle with its border and outside handles.
    void GetTrueRect(LPRECT lpTrueRect) const;
    int HitTest(CPoint point) const;
    // The handle of m_rect that a handle of the normalised rectangle moves (they differ once the
    // rectangle is inverted).
    int NormalizeHit(int nHandle) const;
    // Sets the cursor of the handle under the mouse; FALSE (nothing set) off the tracker or outside
    // the client area.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;

    // Tracks a press at point (client coordinates of pWnd) on the tracker until the left button goes
    // up; Escape, the right button or a lost capture cancel and restore. TRUE when the rectangle
    // changed. The outline is drawn on pWndClipTo when given, else on pWnd.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // Tracks a new rectangle from point; TRUE when the band has an extent.
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert = TRUE);

    // Draws the outline while tracking; drawing the same rectangle twice erases it. m_bErase is set
    // for an erasing call, m_bFinalErase for the last one.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Called at every step of the tracking with the rectangle reached; the default keeps the moved
    // edges at least m_sizeMin from the fixed ones.
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    virtual void OnChangedRect(const CRect& rectOld);
    // Bit n set when handle n shows; a side's middle handle shows only where the side has room for
    // it between the corners.
    virtual UINT GetHandleMask() const;

    CRect m_rect;
    CSize m_sizeMin;
    int m_nHandleSize;
    UINT m_nStyle;

protected:
    // The handle's square, from the normalised rectangle.
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;
    BOOL HasHandles() const { return (m_nStyle & (resizeInside | resizeOutside)) != 0; }

    BOOL m_bAllowInvert = FALSE;
    BOOL m_bErase = FALSE;
    BOOL m_bFinalErase = FALSE;

private:
    class Tracking;
    void DrawLine(CDC* pDC, const CRect& rect) const;
    void DrawHatching(CDC* pDC, const CRect& rect) const;
    void DrawHandles(CDC* pDC) const;
    BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);
};
