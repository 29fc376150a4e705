// The builder's application: its start-up (splash, common controls, profile, the resource
// document type, the main frame, the file of the command line, the compiler library), the idle
// work of the main frame and the splash window's look at every message.
#pragma once

#include "Framework.h"

class CIBApp : public CWinApp {
public:
    CIBApp();

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The file of the command line, opened through the document template; a start without a
    // file opens no document.
    void OpenCommandLineFile();

    static constexpr UINT kRecentFiles = 5;

protected:
    BOOL CreateMainFrame();
    void ShowMainFrame();
    void LoadCompilerLibraryWhenInstalled();

    afx_msg void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};
