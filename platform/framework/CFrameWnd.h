// Frame windows: a window with a menu, accelerators, a title made from its document, bars laid
// out around a pane, command routing through the active view, menu updates, status prompts and
// idle updates. Also usable as a plain child window. Frames delete themselves when destroyed.
#pragma once

#include "CWnd.h"

#include <vector>

class CControlBar;
class CDockBar;
class CDocument;
class CDocTemplate;
class CView;

// What a frame needs to make its view for a document.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault; // lets the system place and size the window

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // Title (up to the first newline of string nIDResource), menu, accelerators and icon nIDResource.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void ActivateFrame(int nCmdShow = -1);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }

    // The message pane of the status bar (the child with id AFX_IDW_STATUS_BAR of the top frame).
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    CWnd* GetMessageBar();

    virtual HACCEL GetDefaultAccelerator() { return m_hAccelTable; }

    // Bars: dock bars on the sides of dwDockStyle (CBRS_ALIGN_*), where bars dock in rows or from
    // where they float in frames of their own.
    void EnableDocking(DWORD dwDockStyle);
    // Docks on the dock bar nDockBarID, or with 0 on the bar's own side when it may dock there,
    // else on the first side it may dock on (top, bottom, left, right). lpRect: screen coordinates.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    // Floats the bar in a frame of its own whose top-left corner is at point (screen
    // coordinates), laid out along dwStyle's CBRS_ALIGN_* side.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    // Shows or hides the bar, with its floating frame; the layout follows at once.
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID) const;
    // The dock bar of a side in dwDockStyle whose edge lies near point (screen coordinates), or null.
    CDockBar* DockBarAt(CPoint point, DWORD dwDockStyle) const;
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    std::vector<CControlBar*> m_listControlBars;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Tool tips of bar buttons nobody else answers get the second line of the command's prompt.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Every frame of this thread, for idle updates of frames that are not the main window.
    static std::vector<CFrameWnd*> AllFrames();

    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    BOOL m_bAutoMenuEnable = TRUE; // menu entries without handlers are disabled

protected:
    // The frame's title (string nIDResource up to its first newline) and a window class with icon
    // nIDResource.
    static CString LoadFrameTitle(UINT nIDResource);
    static LPCSTR RegisterFrameClass(UINT nIDResource);
    // Where a rectangle puts the window: the system's choice for rectDefault.
    struct Placement {
        int x, y, cx, cy;
    };
    static Placement PlacementOf(const RECT& rect);

    virtual BOOL OnCreateClient(LPCREATESTRUCTA lpcs, CCreateContext* pContext);
    int OnCreateHelper(LPCREATESTRUCTA lpcs, CCreateContext* pContext);
    // Sets the caption unless the application set one of its own since the last automatic one.
    void SetAutomaticTitle(const CString& title);
    void PostNcDestroy() override;
    // The dock bar to dock on when none is named.
    CDockBar* ChooseDockBar(const CControlBar* pBar) const;
    // A floating frame left without a bar goes.
    static void DestroyIfEmptyFloating(CDockBar* pDockBar);
    BOOL ToolTipText(UINT nID, LPSTR lpszText, int cchText) const;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    // View > Toolbar and View > Status Bar: show or hide the bar of the command's id, checked
    // while it is visible.
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    CString m_strAutomaticTitle; // the caption this frame set last
    BOOL m_bInRecalcLayout = FALSE;

    DECLARE_MESSAGE_MAP()
};
