// A small MDI application over the framework, used by its tests and by the screenshot program:
// every object on the command route records the commands it handles.
#pragma once

#include "Framework.h"
#include "SampleResource.h"

#include <string>
#include <vector>

// What the sample's objects did, in order.
std::vector<std::string>& SampleLog();

class CSampleDoc : public CDocument {
    DECLARE_DYNCREATE(CSampleDoc)
public:
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    CString m_strSavedTo;

protected:
    afx_msg void OnRouteDocument();
    afx_msg void OnDocumentKey();
    afx_msg void OnUpdateChecked(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CSampleView : public CListView {
    DECLARE_DYNCREATE(CSampleView)
public:
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    afx_msg void OnRouteView();
    DECLARE_MESSAGE_MAP()
};

class CSampleChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CSampleChildFrame)
protected:
    afx_msg void OnRouteChild();
    DECLARE_MESSAGE_MAP()
};

// The forms bar on the left: its "Open form" button is handled by the bar itself.
class CSampleFormsBar : public CDialogBar {
protected:
    afx_msg void OnOpenForm();
    DECLARE_MESSAGE_MAP()
};

class CSampleMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CSampleMainFrame)
public:
    // Set before the frame is created: a tool bar docked on top, the forms bar on the left, a
    // palette docked on the right, to be floated, and a status bar with four indicators.
    BOOL m_bWithBars = FALSE;
    // The indicators show their texts once set, as a designer enables them when it first fills them.
    BOOL m_bIndicatorsEnabled = FALSE;
    CToolBar m_wndToolBar;
    CToolBar m_wndPalette;
    CStatusBar m_wndStatusBar;
    CSampleFormsBar m_wndFormsBar;

protected:
    BOOL CreateBars();
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnRouteMain();
    afx_msg void OnDisabledByUpdate();
    afx_msg void OnUpdateDisabledByUpdate(CCmdUI* pCmdUI);
    afx_msg void OnUpdateIndicator(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePosition(CCmdUI* pCmdUI);
    afx_msg void OnToolBarBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnTool(UINT nID);
    DECLARE_MESSAGE_MAP()
};

// A floating frame with a property sheet in it, sized to the sheet.
class CSamplePropertyFrame : public CMiniFrameWnd {
public:
    CPropertySheet* m_pSheet = nullptr;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    void PostNcDestroy() override;
    CPropertyPage m_formPage{IDD_SAMPLE_PAGE_FORM};
    CPropertyPage m_stylePage{IDD_SAMPLE_PAGE_STYLE};
    DECLARE_MESSAGE_MAP()
};

class CSampleApp : public CWinApp {
public:
    // Creates the main frame and the template; the profile goes to profilePath when given.
    BOOL InitInstance() override;
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;

    CString m_strProfilePath;
    BOOL m_bWithBars = FALSE;      // the main frame's bars
    CString m_strNextPromptAnswer; // the name the Save As dialog "chooses"; empty cancels it

protected:
    afx_msg void OnRouteApp();
    afx_msg void OnRouteEverywhere();
    DECLARE_MESSAGE_MAP()
};
