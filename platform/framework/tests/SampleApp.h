// A small MDI application over the framework, used by its tests and by the screenshot program:
// every object on the command route records the commands it handles.
#pragma once

#include "Framework.h"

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

class CSampleMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CSampleMainFrame)
protected:
    afx_msg void OnRouteMain();
    afx_msg void OnDisabledByUpdate();
    afx_msg void OnUpdateDisabledByUpdate(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CSampleApp : public CWinApp {
public:
    // Creates the main frame and the template; the profile goes to profilePath when given.
    BOOL InitInstance() override;
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;

    CString m_strProfilePath;
    CString m_strNextPromptAnswer; // the name the Save As dialog "chooses"; empty cancels it

protected:
    afx_msg void OnRouteApp();
    afx_msg void OnRouteEverywhere();
    DECLARE_MESSAGE_MAP()
};
