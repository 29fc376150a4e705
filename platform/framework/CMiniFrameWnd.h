// Frames with the small caption of a tool window: the frame of a floating property sheet or
// tool palette, and the floating frame that holds a bar taken off its dock bar.
#pragma once

#include "CDockBar.h"
#include "CFrameWnd.h"

class CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    // A pop-up frame owned by pParentWnd, or a child one with id nID; MFS_THICKFRAME makes it sizable.
    BOOL Create(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd = nullptr, UINT nID = 0);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd = nullptr, UINT nID = 0);

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    // A frame without a menu of its own gives Alt and a letter typed in it to the menu of the
    // frame that owns it.
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);

    DECLARE_MESSAGE_MAP()
};

// The floating frame of one bar. Closing it hides the bar, and closes the frame for good once
// the bar is gone; a bar of dynamic size is asked for its size as the user drags the frame's edges.
class CMiniDockFrameWnd : public CMiniFrameWnd {
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    // FALSE when the frame could not be made; it is gone then.
    BOOL Create(CFrameWnd* pDockSite, DWORD dwBarStyle);
    // Gives the frame the size its bar wants, keeping its top-left corner.
    void FitToBar();
    CControlBar* GetBar() const { return m_wndDockBar.GetFloatingBar(); }

    CDockBar m_wndDockBar{TRUE};

protected:
    // The client size of the bar for a length (-1: none) in the LM_* mode.
    CSize BarSize(CControlBar* pBar, int nLength, DWORD dwMode) const;
    // The thickness of the frame around its client area.
    CSize FrameSize();

    afx_msg void OnClose();
    // A double click on the caption docks the bar again where it was docked last.
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // As narrow and low as the bar can be, below what the system allows a caption.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg LRESULT OnSizing(WPARAM wParam, LPARAM lParam);

    CFrameWnd* m_pDockSite = nullptr;

    DECLARE_MESSAGE_MAP()
};
