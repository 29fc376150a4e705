// The sample MDI application.
#include "SampleApp.h"

#include "SampleResource.h"

// Builds a small MDI application whose command handlers append a line to one shared log, so the
// order of the lines shows which target ran and when. InitInstance registers the document template
// and creates the main frame, and the frame's WM_CREATE handling builds the bars when they were
// asked for. The log is a function-local static, made on first use and shared by the whole
// process, so its lines stay until a caller clears it. InitInstance reads m_bWithBars and
// m_strProfilePath, so both must be set before it runs.
std::vector<std::string>& SampleLog() {
    static std::vector<std::string> log;
    return log;
}

// The template made in InitInstance creates the document, child frame and view through their
// runtime classes, which needs this dynamic creation support.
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

BEGIN_MESSAGE_MAP(CSampleFormsBar, CDialogBar)
ON_BN_CLICKED(IDC_BAR_OWN, &CSampleFormsBar::OnOpenForm)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSamplePropertyFrame, CMiniFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CSampleMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_UPDATE_COMMAND_UI(ID_INDICATOR_NAME, &CSampleMainFrame::OnUpdateIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_KIND, &CSampleMainFrame::OnUpdateIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_SIZE, &CSampleMainFrame::OnUpdateIndicator)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_POSITION, &CSampleMainFrame::OnUpdatePosition)
ON_NOTIFY(TBN_BEGINDRAG, AFX_IDW_TOOLBAR, &CSampleMainFrame::OnToolBarBeginDrag)
ON_COMMAND_RANGE(ID_TOOL_BUTTON, ID_TOOL_LABEL, &CSampleMainFrame::OnTool)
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
    // Logged before the file is looked for, so a failed open leaves its line too.
    SampleLog().push_back(std::string("open ") + lpszPathName);
    // A missing file ends the open here, before the base class sees the path.
    if (GetFileAttributesA(lpszPathName) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    return CDocument::OnOpenDocument(lpszPathName);
}

BOOL CSampleDoc::OnSaveDocument(LPCSTR lpszPathName) {
    // Kept before the base class saves, so the path is known even when the save fails.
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
    // The view type is a field of several bits, so the old type is cleared through the mask before
    // report is set; columns show in report view only.
    ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    list.InsertColumn(0, "Form title", LVCFMT_LEFT, 160);
    list.InsertColumn(1, "Class name", LVCFMT_LEFT, 128);
    const char* rows[][2] = {{"Customer", "CUSTOMER"}, {"Order", "ORDER_FORM"}, {"Invoice", "INVOICE"}};
    for (int i = 0; i < 3; ++i) {
        // The row must exist before SetItemText can fill its second column.
        list.InsertItem(i, rows[i][0]);
        list.SetItemText(i, 1, rows[i][1]);
    }
    CListView::OnInitialUpdate();
}

void CSampleView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    // Deactivation, and activation without a document, go to the base class without a log line.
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
void CSampleFormsBar::OnOpenForm() {
    SampleLog().push_back("forms bar");
}

int CSampleMainFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    // Returning -1 from WM_CREATE makes the creation of the window fail.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The condition groups as (m_bWithBars && !CreateBars()), so a frame without bars skips
    // CreateBars and returns 0.
    return m_bWithBars && !CreateBars() ? -1 : 0;
}

BOOL CSampleMainFrame::CreateBars() {
    const DWORD toolBarStyle =
        WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!m_wndToolBar.Create(this, toolBarStyle) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return FALSE;
    // The order here fixes the pane indexes that SetPaneInfo uses below: the separator is pane 0,
    // the name 1, the kind 2, the position 3 and the size 4.
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_NAME, ID_INDICATOR_KIND,
                                      ID_INDICATOR_POSITION, ID_INDICATOR_SIZE};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 5))
        return FALSE;
    m_wndStatusBar.SetPaneInfo(1, ID_INDICATOR_NAME, SBPS_NORMAL, 150);
    m_wndStatusBar.SetPaneInfo(2, ID_INDICATOR_KIND, SBPS_NORMAL, 150);
    m_wndStatusBar.SetPaneInfo(3, ID_INDICATOR_POSITION, SBPS_NORMAL, 50);
    m_wndStatusBar.SetPaneInfo(4, ID_INDICATOR_SIZE, SBPS_POPOUT, 50);
    m_wndToolBar.SetWindowText("Main toolbar");
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame has to accept docking before DockControlBar can place a bar in it.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    if (!m_wndFormsBar.Create(this, IDD_SAMPLE_BAR, CBRS_LEFT | CBRS_TOOLTIPS | CBRS_FLYBY,
                              AFX_IDW_DIALOGBAR))
        return FALSE;
    m_wndFormsBar.SetWindowText("Forms");
    m_wndFormsBar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    DockControlBar(&m_wndFormsBar);
    // The list box comes from the dialog template, so it can be filled only after the forms bar
    // was created.
    for (const char* form : {"Customer", "Order", "Invoice"})
        ::SendDlgItemMessageA(m_wndFormsBar.m_hWnd, IDC_BAR_FORMS, LB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(form));
    if (!m_wndPalette.Create(this, toolBarStyle) || !m_wndPalette.LoadToolBar(IDR_PALETTE))
        return FALSE;
    m_wndPalette.SetWindowText("Palette");
    m_wndPalette.EnableDocking(CBRS_ALIGN_ANY);
    // The dock bar is named because the palette shares toolBarStyle, which carries CBRS_TOP, with
    // the main toolbar.
    DockControlBar(&m_wndPalette, AFX_IDW_DOCKBAR_RIGHT);
    return TRUE;
}

void CSampleMainFrame::OnTool(UINT nID) {
    // The message map sends 32820 to 32822 here, so ID_TOOL_BUTTON logs "tool 32820";
    // ID_TOOL_CHECKBOX, 32823, lies outside that range.
    SampleLog().push_back("tool " + std::to_string(nID));
}

void CSampleMainFrame::OnUpdateIndicator(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bIndicatorsEnabled);
}

void CSampleMainFrame::OnUpdatePosition(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_bIndicatorsEnabled);
    pCmdUI->SetText("120, 48");
}

void CSampleMainFrame::OnToolBarBeginDrag(NMHDR* pNotifyStruct, LRESULT*) {
    // NMTOOLBARA begins with the NMHDR, which makes this cast valid; iItem is the command id of
    // the dragged button.
    const auto* drag = reinterpret_cast<NMTOOLBARA*>(pNotifyStruct);
    SampleLog().push_back("drag " + std::to_string(drag->iItem));
}

int CSamplePropertyFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The frame owns the sheet, which PostNcDestroy deletes; the two pages are members of the
    // frame and only lent to the sheet.
    m_pSheet = new CPropertySheet;
    m_pSheet->AddPage(&m_formPage);
    m_pSheet->AddPage(&m_stylePage);
    // Must precede Create, which lays out the tabs.
    m_pSheet->EnableStackedTabs(FALSE);
    if (!m_pSheet->Create(this, WS_CHILD | WS_VISIBLE, 0)) {
        delete m_pSheet;
        // Cleared so that the delete in PostNcDestroy finds null when the failed creation tears
        // the window down.
        m_pSheet = nullptr;
        return -1;
    }
    CRect rect;
    m_pSheet->GetWindowRect(&rect);
    // Takes the sheet's rectangle as the wanted client area and grows it by the frame's borders
    // and caption, so the sheet fits exactly once it is moved to the client origin.
    CalcWindowRect(&rect);
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_pSheet->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CSamplePropertyFrame::PostNcDestroy() {
    delete m_pSheet;
    m_pSheet = nullptr;
    // Comes last because the base class deletes this object.
    CMiniFrameWnd::PostNcDestroy();
}

void CSampleMainFrame::OnRouteMain() {
    SampleLog().push_back("main frame");
}
void CSampleMainFrame::OnDisabledByUpdate() {
    SampleLog().push_back("disabled command ran");
}
void CSampleMainFrame::OnUpdateDisabledByUpdate(CCmdUI* pCmdUI) {
    // The command has a handler but is disabled, so "disabled command ran" is logged only if the
    // handler is reached in spite of that.
    pCmdUI->Enable(FALSE);
}
void CSampleApp::OnRouteApp() {
    SampleLog().push_back("application");
}
void CSampleApp::OnRouteEverywhere() {
    SampleLog().push_back("application");
}

BOOL CSampleApp::InitInstance() {
    // Must come before LoadStdProfileSettings, which reads the recent file list, here up to five
    // entries, from the profile.
    if (!m_strProfilePath.IsEmpty())
        m_pszProfileName = m_strProfilePath;
    LoadStdProfileSettings(5);
    AddDocTemplate(new CMultiDocTemplate(IDR_SAMPLETYPE, RUNTIME_CLASS(CSampleDoc),
                                         RUNTIME_CLASS(CSampleChildFrame), RUNTIME_CLASS(CSampleView)));
    auto* frame = new CSampleMainFrame;
    // LoadFrame creates the window, and OnCreate reads this flag during that call.
    frame->m_bWithBars = m_bWithBars;
    if (!frame->LoadFrame(IDR_MAINFRAME))
        return FALSE;
    m_pMainWnd = frame;
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
}

BOOL CSampleApp::DoPromptFileName(CString& fileName, UINT, DWORD, BOOL, CDocTemplate*) {
    SampleLog().push_back("prompt for a name");
    // An empty answer stands for a cancelled dialog. A given answer is not used up, so later
    // prompts get the same name until a caller changes it.
    if (m_strNextPromptAnswer.IsEmpty())
        return FALSE;
    fileName = m_strNextPromptAnswer;
    return TRUE;
}
