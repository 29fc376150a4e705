// The sample MDI application.
#include "SampleApp.h"

#include "SampleResource.h"

std::vector<std::string>& SampleLog() {
    static std::vector<std::string> log;
    return log;
}

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)
IMPLEMENT_DYNCREATE(CSampleView, CListView)
IMPLEMENT_DYNCREATE(CSampleChildFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CSampleMainFrame, CMDIFrameWnd)

// Each route command is handled by its own target and by every target after it on the route.
BEGIN_MESSAGE_MAP(CSampleView, CListView)
ON_COMMAND(ID_ROUTE_VIEW, &CSampleView::OnRouteView)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSampleDoc, CDocument)
ON_COMMAND(ID_ROUTE_VIEW, &CSampleDoc::OnRouteDocument)
ON_COMMAND(ID_ROUTE_DOCUMENT, &CSampleDoc::OnRouteDocument)
ON_COMMAND(ID_DOCUMENT_KEY, &CSampleDoc::OnDocumentKey)
ON_COMMAND(ID_CHECKED, &CSampleDoc::OnRouteDocument)
ON_UPDATE_COMMAND_UI(ID_CHECKED, &CSampleDoc::OnUpdateChecked)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSampleChildFrame, CMDIChildWnd)
ON_COMMAND(ID_ROUTE_VIEW, &CSampleChildFrame::OnRouteChild)
ON_COMMAND(ID_ROUTE_DOCUMENT, &CSampleChildFrame::OnRouteChild)
ON_COMMAND(ID_ROUTE_CHILD, &CSampleChildFrame::OnRouteChild)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSampleMainFrame, CMDIFrameWnd)
ON_COMMAND(ID_ROUTE_VIEW, &CSampleMainFrame::OnRouteMain)
ON_COMMAND(ID_ROUTE_DOCUMENT, &CSampleMainFrame::OnRouteMain)
ON_COMMAND(ID_ROUTE_CHILD, &CSampleMainFrame::OnRouteMain)
ON_COMMAND(ID_ROUTE_MAIN, &CSampleMainFrame::OnRouteMain)
ON_COMMAND(ID_DISABLED_BY_UPDATE, &CSampleMainFrame::OnDisabledByUpdate)
ON_UPDATE_COMMAND_UI(ID_DISABLED_BY_UPDATE, &CSampleMainFrame::OnUpdateDisabledByUpdate)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSampleApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_ROUTE_VIEW, &CSampleApp::OnRouteEverywhere)
ON_COMMAND(ID_ROUTE_DOCUMENT, &CSampleApp::OnRouteEverywhere)
ON_COMMAND(ID_ROUTE_CHILD, &CSampleApp::OnRouteEverywhere)
ON_COMMAND(ID_ROUTE_MAIN, &CSampleApp::OnRouteEverywhere)
ON_COMMAND(ID_ROUTE_APP, &CSampleApp::OnRouteApp)
END_MESSAGE_MAP()

BOOL CSampleDoc::OnOpenDocument(LPCSTR lpszPathName) {
    SampleLog().push_back(std::string("open ") + lpszPathName);
    if (GetFileAttributesA(lpszPathName) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    return CDocument::OnOpenDocument(lpszPathName);
}

BOOL CSampleDoc::OnSaveDocument(LPCSTR lpszPathName) {
    m_strSavedTo = lpszPathName;
    return CDocument::OnSaveDocument(lpszPathName);
}

void CSampleDoc::OnRouteDocument() {
    SampleLog().push_back("document");
}
void CSampleDoc::OnDocumentKey() {
    SampleLog().push_back("document key");
}
void CSampleDoc::OnUpdateChecked(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(1);
}

void CSampleView::OnInitialUpdate() {
    CListCtrl& list = GetListCtrl();
    ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    list.InsertColumn(0, "Form title", LVCFMT_LEFT, 160);
    list.InsertColumn(1, "Class name", LVCFMT_LEFT, 128);
    const char* rows[][2] = {{"Customer", "CUSTOMER"}, {"Order", "ORDER_FORM"}, {"Invoice", "INVOICE"}};
    for (int i = 0; i < 3; ++i) {
        list.InsertItem(i, rows[i][0]);
        list.SetItemText(i, 1, rows[i][1]);
    }
    CListView::OnInitialUpdate();
}

void CSampleView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    if (bActivate && GetDocument())
        SampleLog().push_back(std::string("activate ") + static_cast<LPCSTR>(GetDocument()->GetTitle()));
    CListView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CSampleView::OnRouteView() {
    SampleLog().push_back("view");
}
void CSampleChildFrame::OnRouteChild() {
    SampleLog().push_back("child frame");
}
void CSampleMainFrame::OnRouteMain() {
    SampleLog().push_back("main frame");
}
void CSampleMainFrame::OnDisabledByUpdate() {
    SampleLog().push_back("disabled command ran");
}
void CSampleMainFrame::OnUpdateDisabledByUpdate(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}
void CSampleApp::OnRouteApp() {
    SampleLog().push_back("application");
}
void CSampleApp::OnRouteEverywhere() {
    SampleLog().push_back("application");
}

BOOL CSampleApp::InitInstance() {
    if (!m_strProfilePath.IsEmpty())
        m_pszProfileName = m_strProfilePath;
    LoadStdProfileSettings(5);
    AddDocTemplate(new CMultiDocTemplate(IDR_SAMPLETYPE, RUNTIME_CLASS(CSampleDoc),
                                         RUNTIME_CLASS(CSampleChildFrame), RUNTIME_CLASS(CSampleView)));
    auto* frame = new CSampleMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME))
        return FALSE;
    m_pMainWnd = frame;
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
}

BOOL CSampleApp::DoPromptFileName(CString& fileName, UINT, DWORD, BOOL, CDocTemplate*) {
    SampleLog().push_back("prompt for a name");
    if (m_strNextPromptAnswer.IsEmpty())
        return FALSE;
    fileName = m_strNextPromptAnswer;
    return TRUE;
}
