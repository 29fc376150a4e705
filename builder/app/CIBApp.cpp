// The builder's application.
#include "CIBApp.h"

#include "ExceptionCause.h"
#include "FailureCause.h"

#include "CAboutDlg.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSplashWnd.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"
#include "CompilerLibrary.h"
#include "GTKWindow.h"
#include "IBAppResource.h"
#include "ResourceProjectManager.h"

#include <commctrl.h>

// Brings the builder up and hooks into its message loop. InitInstance works in a fixed order: the
// document template is added before the command line's file is opened through it, and the compiler
// library comes after the main frame because it is given the frame's window handle. After that,
// OnIdle passes spare time to the frame, and PreTranslateMessage shows each message to the splash
// window first.
BEGIN_MESSAGE_MAP(CIBApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, &CIBApp::OnAppAbout)
ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CIBApp::CIBApp() : CWinApp("Zorvel Builder") {}

BOOL CIBApp::InitInstance() {
    AfxSetExceptionCause(&FailureCause);
    CCommandLineInfo startInfo;
    ParseCommandLine(startInfo);
    // The switch has to be set before the main frame is created, because the frame shows the
    // splash screen in its OnCreate. That is why the command line is parsed here and again in
    // OpenCommandLineFile.
    CSplashWnd::EnableSplashScreen(startInfo.m_bShowSplash);
    Enable3dControls();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_DATE_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    GTKRegisterWindowClass(m_hInstance);
    LoadStdProfileSettings(kRecentFiles);
    AddDocTemplate(new CMultiDocTemplate(IDR_ZVTYPE, RUNTIME_CLASS(CZVProjDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CZVProjView)));
    if (!CreateMainFrame())
        return FALSE;
    ShowMainFrame();
    OpenCommandLineFile();
    LoadCompilerLibraryWhenInstalled();
    return TRUE;
}

BOOL CIBApp::CreateMainFrame() {
    // A frame whose creation fails destroys, and so deletes, itself.
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    // Assigned only after LoadFrame succeeds, so m_pMainWnd is not left pointing at a frame that
    // has deleted itself.
    m_pMainWnd = frame;
    frame->DragAcceptFiles();
    EnableShellOpen();
    // Registration goes through the application's document templates, so the template must have
    // been added by now.
    RegisterShellFileTypes(TRUE);
    return TRUE;
}

void CIBApp::ShowMainFrame() {
    // The frame showed itself with the placement of the last run; a start asking for a minimized
    // or hidden window still gets one.
    switch (m_nCmdShow) {
    case SW_HIDE:
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        m_pMainWnd->ShowWindow(m_nCmdShow);
        break;
    default:
        break;
    }
    m_pMainWnd->UpdateWindow();
}

void CIBApp::OpenCommandLineFile() {
    CCommandLineInfo commandInfo;
    ParseCommandLine(commandInfo);
    // CCommandLineInfo begins as FileNew and stays so when no file is named; left alone,
    // ProcessShellCommand would create a new document.
    if (commandInfo.m_nShellCommand == CCommandLineInfo::FileNew)
        commandInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
    ProcessShellCommand(commandInfo);
}

void CIBApp::LoadCompilerLibraryWhenInstalled() {
    if (g_bHalvernInstalled && !IsCompilerLoaded())
        LoadCompilerLibrary(m_pMainWnd->m_hWnd, g_szHvBin, g_szHvDll, CompilerLoadFailure::EndProcess);
}

BOOL CIBApp::OnIdle(LONG lCount) {
    // While the framework still has idle work, the frame's own work, such as auto-saving and
    // reloading, waits for a later round.
    if (CWinApp::OnIdle(lCount))
        return TRUE;
    if (g_pMainFrame)
        g_pMainFrame->OnIdleWork();
    return FALSE;
}

BOOL CIBApp::PreTranslateMessage(MSG* pMsg) {
    // A message the splash window takes goes no further.
    if (CSplashWnd::PreTranslateAppMessage(pMsg))
        return TRUE;
    return CWinApp::PreTranslateMessage(pMsg);
}

void CIBApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}
