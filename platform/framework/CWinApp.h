// The application: start-up and the message loop with idle processing, message pre-translation,
// profile settings in an INI file named after the program, the recent-file list, the document
// templates and the application-level file commands.
#pragma once

#include "AfxGlobals.h"
#include "CCmdTarget.h"
#include "CCommandLineInfo.h"
#include "CList.h"

#include <commdlg.h>

class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The one application of the process; the title defaults to string AFX_IDS_APP_TITLE, else the
    // program's name.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();
    virtual int Run();
    // lCount counts the idle calls since the last input: 0 updates the user interface of the frames,
    // 1 drops the temporary objects; returns TRUE while more idle calls are wanted.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // Called with what a message handler threw; the default tells the user.
    virtual void ProcessWndProcException(const char* what, UINT message);
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void DoWaitCursor(int nCode); // 1 show, -1 end, 0 show again

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // Three-dimensional dialog controls are the system's own look: nothing to enable.
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }

    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    // Writes through a temporary copy that replaces the profile, so a failed or killed write leaves
    // it whole; a later write removes the copies such writes left beside it.
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // The profile's path: m_pszProfileName, in the Windows folder when it names no folder.
    CString GetProfilePath() const;

    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCSTR lpszPathName);

    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    // A path already open (compared without case) activates its document instead of opening it again.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount() const;
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // The file types of the templates, their icons and open commands, under HKEY_CLASSES_ROOT.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    // Files opened from the shell reach the program through its command line, registered above.
    void EnableShellOpen() {}

    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const { return ::LoadCursorA(nullptr, lpszCursorName); }
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIconA(nullptr, lpszIconName); }

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    // The system's print dialog (print setup with PD_PRINTSETUP) on the printer last chosen, whose
    // choice is kept for the next print; FALSE when cancelled or when there is no printer.
    BOOL DoPrintDialog(PRINTDLGA* pPD);
    afx_msg void OnAppExit();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    LPCSTR m_pszAppName;
    LPCSTR m_pszExeName;
    LPCSTR m_pszProfileName;
    HINSTANCE m_hInstance;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;

protected:
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    MSG m_msgCur{};
    POINT m_ptCursorLast{-1, -1};
    UINT m_nMsgLast = 0;
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitCursorRestore = nullptr;
    CPtrList m_templateList;
    CString m_strAppName;
    CString m_strExeName;
    CString m_strProfileName;

    DECLARE_MESSAGE_MAP()

private:
    // The windows' own translation of a message: a floating window's keys to the frame, the tree
    // of windows from the message's, and the main window last.
    BOOL PreTranslateToWindows(MSG* pMsg);
    static void RemoveLeftProfileCopies(const CString& path);
    static CString NewProfileCopy(const CString& path);

    BOOL m_bAltTakenByAccelerator = FALSE;
};

// The program's entry: sets the application's handles and runs InitInstance, Run and ExitInstance.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
