// The builder's main frame: the MDI frame with its tool bars, status panes and the place of the
// project bar, the auto-save timer, the watcher of the workbench's saves, the caption, and the
// lists of the open resource documents and their views.
#pragma once

#include "CFrameDocuments.h"
#include "CProjBar.h"
#include "CZVLogicalInstructionsToolBar.h"
#include "Framework.h"

#include <memory>
#include <vector>

class CCompStatusDlg;
class CFormEditWnd;
class CPropSheetFrame;
class CZVDefaultWidget;
class CZVProjDoc;
class CZVProjView;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // "Zorvel Builder", with the current resource file's path, and the window title of the active
    // editor's form when its class is one of the class repository's.
    void UpdateTitle();
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void ShowPosition(int x, int y);
    void ShowSize(int cx, int cy);
    // The text of the status pane of that indicator.
    void ShowIndicatorText(UINT nIndicator, LPCSTR text);
    void ShowIndicatorText(UINT nIndicator, LPCWSTR text);
    // The form designer's and the project bar's first texts switch the indicators on.
    void EnableStatusPanes() { m_bStatusPanesEnabled = TRUE; }
    BOOL StatusPanesEnabled() const { return m_bStatusPanesEnabled; }

    // The floating property sheet of a form window: its frame is made on first use, its pages
    // follow the form window, and it is shown with the instruction tool bar when the preferences
    // want it.
    void ShowPropertySheet(CFormEditWnd* pFormWnd);
    void HidePropertySheet();
    // Null until the sheet was first shown, and when its frame could not be made.
    CPropSheetFrame* GetPropSheetFrame() const { return m_pPropSheetFrame; }
    void ShowInstructionsToolbar();
    void HideInstructionsToolbar();
    CZVLogicalInstructionsToolBar* InstructionsToolbar() const { return m_pInstructionsBar; }

    // Saves every open document when an auto-save is due.
    void AutoSaveAll();
    // Closes every document and opens its file again.
    void ReloadAllDocuments();
    void ReloadDocument(CZVProjDoc* pDoc);
    // Idle work: the auto-save and the reload that the timer and the watcher asked for.
    void OnIdleWork();

    void AddDocument(CZVProjDoc* pDoc);
    void RemoveDocument(CZVProjDoc* pDoc);
    const std::vector<CZVProjDoc*>& Documents() const { return m_documents; }
    void AddView(CZVProjView* pView);
    void RemoveView(CZVProjView* pView);
    const std::vector<CZVProjView*>& Views() const { return m_views; }

    // Runs a compile dialog modally and reports its outcome in the status bar; after a failed
    // Eiffel compile it offers the compiler's diagnostic file.
    void RunCompileDialog(CCompStatusDlg* pDialog);
    CCompStatusDlg* RunningCompileDialog() const { return m_pCompileDialog; }
    BOOL IsEiffelCompileRunning() const { return m_bEiffelCompileRunning; }
    // The diagnostic file RESULT.OUT of the current folder in Notepad of the Windows folder.
    static CString DiagnosticCommandLine(LPCSTR lpszWindowsFolder, LPCSTR lpszCurrentFolder);

    BOOL IsAutoSaveDue() const { return m_bAutoSaveDue; }
    BOOL IsReloadDue() const { return m_bReloadDue; }

    // The watcher thread: posts WM_PROJECT_CHANGED to the window once per signal of the
    // workbench's event.
    static DWORD WINAPI ProjectWatchThread(LPVOID pMainWnd);
    // The event the watcher waits on; the workbench signals it when it saved a project.
    static const char* s_lpszWatchEventName;

    static constexpr UINT_PTR kAutoSaveTimer = 1;
    // After an activation: the checks that the frame's owned windows still lie above it.
    static constexpr UINT_PTR kOwnedOrderTimer = 2;
    static constexpr UINT kOwnedOrderCheckMilliseconds = 100;
    static constexpr int kOwnedOrderChecks = 10;

protected:
    BOOL CreateStatusBar();
    BOOL CreateMainToolBar();
    // The project bar on the left: its creation builds the resource-project manager.
    BOOL CreateProjectBar();
    BOOL CreateInstructionsToolbar();
    BOOL CreatePropSheetFrame();
    CZVDefaultWidget* ActiveFormOfKnownClass() const;
    CZVProjView* ActiveFormList();
    void ClearSelectionPanes();
    int StatusTextWidth(const CString& text);
    void ShowPaneText(UINT indicator, const CString& text);
    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    void StartAutoSaveTimer();
    void RaiseOwnedWindows();
    void RestackOwnedWindows();
    void ReloadChangedProjects();
    void Reopen(const CString& path);
    // Closes the document as File Close does; false when the user cancelled and it stays open.
    bool CloseForReload(CZVProjDoc* pDoc);
    void CompileJavaClass(WPARAM wParam, LPARAM lParam);
    void CompileEiffelProject(WPARAM wParam);
    void ShowCompilerDiagnostic();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnFileNewResource();
    afx_msg void OnOpenForm();
    afx_msg void OnUpdateOpenForm(CCmdUI* pCmdUI);
    afx_msg void OnFileOpenResource();
    afx_msg void OnPreferences();
    afx_msg void OnAssignEiffelProject();
    afx_msg void OnUpdateAssignEiffelProject(CCmdUI* pCmdUI);
    afx_msg void OnTipOfTheDay();
    afx_msg void OnWebPage();
    afx_msg void OnPropertiesBar();
    afx_msg void OnUpdatePropertiesBar(CCmdUI* pCmdUI);
    afx_msg void OnInstruction(UINT nID);
    // A button of the instruction tool bar dragged onto an action tree.
    afx_msg void OnToolBarBeginDrag(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnUpdateIndicator(CCmdUI* pCmdUI);
    // A line of compiler output that the compiler library announced.
    afx_msg void OnStringReady();
    afx_msg void OnRecompileClass();
    afx_msg void OnUpdateRecompileClass(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSetRootClass(CCmdUI* pCmdUI);
    // An entry of the Window menu's list of windows.
    afx_msg void OnUpdateWindowEntry(CCmdUI* pCmdUI);

    // First, so that it goes last: its manager holds the projects that documents close.
    CProjBar m_wndProjBar;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CZVLogicalInstructionsToolBar* m_pInstructionsBar = nullptr;
    // The frame deletes itself when its window goes, with the main frame's.
    CPropSheetFrame* m_pPropSheetFrame = nullptr;
    std::vector<CZVProjDoc*> m_documents;
    std::vector<CZVProjView*> m_views;
    BOOL m_bStatusPanesEnabled = FALSE;
    BOOL m_bAutoSaveDue = FALSE;
    BOOL m_bReloadDue = FALSE;
    BOOL m_bEiffelCompileRunning = FALSE;
    int m_nOwnedOrderChecks = 0;
    CCompStatusDlg* m_pCompileDialog = nullptr;
    HANDLE m_hWatchThread = nullptr;
    CFrameDocuments m_frameDocuments{*this};

    DECLARE_MESSAGE_MAP()
};

// The one main frame, set by its constructor.
extern CMainFrame* g_pMainFrame;
