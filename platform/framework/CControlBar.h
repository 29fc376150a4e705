// The base of every bar of a frame (tool bar, status bar, dialog bar, dock bar): its CBRS_*
// style, the room it takes from the frame's layout, its borders and gripper, the idle update of
// its items, and the route of its children's commands, which go on to its owner frame.
#pragma once

#include "AfxIds.h"
#include "CWnd.h"

class CDockBar;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    // Borders and alignment change the bar's frame, so the bar is laid out again.
    virtual void SetBarStyle(DWORD dwStyle);
    // The sides (CBRS_ALIGN_*) the bar may dock on; 0 keeps it where it is.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const { return (m_dwStyle & CBRS_FLOATING) != 0; }
    BOOL IsHorizontal() const;
    // The bar's own visibility, whether or not its frame is shown.
    BOOL IsVisible() const { return m_hWnd && (GetStyle() & WS_VISIBLE) != 0; }
    // The frame the bar belongs to, where its commands go, even while it floats.
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    virtual int GetCount() const { return 0; }

    // The size the bar needs: stretched over the whole length of its side, or its own.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The size for a length asked by a dock bar or a floating frame (-1: none), in the LM_* mode.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    // The size on its side of a frame or dock bar: dynamic bars are asked with no length.
    CSize CalcDockedSize(BOOL bStretch);
    // Brings the bar's items up to date from pTarget's update handlers.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // The room the borders and the gripper take around the bar's client area.
    CRect BorderRect() const;

    CFrameWnd* m_pDockSite = nullptr; // the frame the bar was created in
    UINT m_nLastDockBarID = 0;        // the side it last docked on, where a double click takes it back
    CDockBar* m_pDockBar = nullptr;   // the dock bar holding it, docked or floating; null in place
    DWORD m_dwDockStyle = 0;
    BOOL m_bAutoDelete = FALSE; // deletes itself with its window

protected:
    // Creates the bar's window in pParentWnd: the CBRS_* bits of dwStyle stay with the bar; the
    // window gets the rest and the window class's own styles dwClassStyle.
    BOOL CreateBar(DWORD dwExStyle, LPCSTR lpszClassName, DWORD dwStyle, DWORD dwClassStyle, CWnd* pParentWnd,
                   UINT nID);
    // Takes the bar's CBRS_* bits out of a Create style; the rest is the window's.
    void TakeBarStyle(DWORD& dwStyle);
    // Joins the frame the window was created in; the frame becomes its owner.
    void JoinDockSite(CWnd* pParentWnd);
    // Takes the bar's size from the side of the room it is aligned to, and places it there.
    void TakeRoom(AFX_SIZEPARENTPARAMS* layout, CSize size);
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The children's commands and notifications the bar does not handle go to its owner.
    BOOL ForwardToOwner(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    // A docked bar is dragged by its gripper and borders, and floats on a double click there.
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    // Follows the mouse from point (screen coordinates) until the button goes up, then docks the
    // bar on the side it was dropped on, or floats it there; Esc or the right button leave it.
    void TrackDrag(CPoint point);

    DWORD m_dwStyle = 0; // CBRS_* styles

    DECLARE_MESSAGE_MAP()
};
