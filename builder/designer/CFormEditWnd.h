// The window in which one form is edited: an MDI child holding the form's design surface. It opens
// at the form's size and position, and the form follows the user's resizes and moves of it;
// editing commands go to the surface and file commands to the document of the form's resource
// file.
#pragma once

#include "Framework.h"

class CFormPanelWnd;
class CMenuBar;
class CZVDefaultWidget;
class CZVProjDoc;

class CFormEditWnd : public CMDIChildWnd {
public:
    CFormEditWnd(CZVProjDoc* document, CZVDefaultWidget* form);
    ~CFormEditWnd() override;

    CFormPanelWnd* GetSurface() const { return m_pSurface; }
    CZVDefaultWidget* GetForm() const { return m_pForm; }
    CZVProjDoc* GetProjectDocument() const { return m_pDocument; }
    // The form's menu strip, null when the form has no menu; the window deletes the strip it holds.
    CMenuBar* GetMenuBar() const { return m_pMenuBar; }
    void SetMenuBar(CMenuBar* menuBar) { m_pMenuBar = menuBar; }
    int GetMenuStripHeight() const;

    CDocument* GetActiveDocument() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The smallest window that still shows the right-most and lowest child.
    CSize MinimumTrackSize() const;
    void ToggleTracer();
    bool IsTracing() const;
    void FitHeight();

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnCloseForm();
    // The form's items stay in the document, which saves them: closing asks nothing.
    afx_msg void OnClose();
    afx_msg void OnUpdateTracer(CCmdUI* pCmdUI);
    afx_msg void OnClearSelection();
    afx_msg void OnShowProperties();
    afx_msg void OnReportForm();
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    bool IsActiveChild() const;

    CFormPanelWnd* m_pSurface;
    CMenuBar* m_pMenuBar = nullptr;
    CZVProjDoc* m_pDocument;
    CZVDefaultWidget* m_pForm;
    HACCEL m_hAccelerators = nullptr;
    // The window's last size and place while neither minimised nor maximised; the form follows
    // their changes.
    bool m_bSized = false;
    CSize m_restoredSize;
    bool m_bPlaced = false;
    CPoint m_restoredPlace;
    // How far scrolls of the MDI area have moved the window since it was made.
    CSize m_scrolled{0, 0};

    DECLARE_MESSAGE_MAP()
};
