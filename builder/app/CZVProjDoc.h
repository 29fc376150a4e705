// The document of one open resource file: it ties the framework's open, save, close and
// save-modified steps to its resource project and carries the file-level commands (save, save as,
// run, self-check). It also keeps the file's open form editor windows.
#pragma once

#include "Framework.h"

#include <string>
#include <vector>

class CResourceProject;
class CZVDefaultWidget;

class CZVProjDoc : public CDocument {
    DECLARE_DYNCREATE(CZVProjDoc)
public:
    // The document the manager makes for a project it opened.
    CZVProjDoc(CResourceProject* pProject, BOOL bAddToRecentFiles);
    ~CZVProjDoc() override;

    CResourceProject* GetProject() const { return m_pProject; }
    // The project's path, whatever title is given.
    void SetTitle(LPCSTR lpszTitle) override;
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    void OnCloseDocument() override;
    BOOL SaveModified() override;
    // The framework's save in place; a file the user has not named is asked a name for instead.
    BOOL DoFileSave() override;

    // A read-only file, one not yet on disk, or one the user has not named is saved under a name
    // asked for.
    void Save();
    enum class AutoSaveResult { Saved, Failed, NotNamed, ChangedOutside, GoneOutside };
    // The save of the main frame's auto-save, which asks for no name and no question: a file the
    // user has not named, one that another program changed since, and one that another program
    // deleted or moved are left as they are.
    AutoSaveResult AutoSave();
    void OnFileSaveAs();
    void DoSaveAs();
    void CloseAndRefresh();
    void Run();
    void SelfCheck();
    // A new form for the class view's class, named, filled and laid out by the new-form wizard.
    void OnNewForm();
    // The used-features report of the form, or of every form when it is null.
    void WriteReport(CZVDefaultWidget* form);
    // The class view's class is compiled and the file opened again, in a new document.
    void RecompileSelectedClass();
    // The root class dialog; TRUE when the developer gave a name (OK).
    BOOL SetRootClass();

    // The form editor windows of this document add and remove themselves.
    void AddFormWindow(CWnd* pWnd) { m_formWindows.push_back(pWnd); }
    void RemoveFormWindow(CWnd* pWnd);
    const std::vector<CWnd*>& FormWindows() const { return m_formWindows; }

protected:
    CZVProjDoc() = default;
    // The question about a file assigned to another project: TRUE to go on with the save,
    // FALSE to stop; *pbSaved tells whether it was saved elsewhere already.
    BOOL AskAssignedProjectSave(BOOL* pbSaved);
    // Writes the file at the path: empty when it was written, else the reason it was not.
    std::string SaveTo(LPCSTR lpszPathName);
    // The file changed on disk while the document has no changes of its own: the user may have it
    // read again, which replaces this document.
    void OfferReload();
    void RunJava();
    void RunEiffel();

    afx_msg void OnSave();
    afx_msg void OnRun();
    afx_msg void OnUpdateRun(CCmdUI* pCmdUI);
    afx_msg void OnSelfCheck();
    afx_msg void OnSetTargetEiffelProject();
    afx_msg void OnReport();
    afx_msg void OnSetRootClass();

    CResourceProject* m_pProject = nullptr;
    std::vector<CWnd*> m_formWindows;
    // The reason of the last failed auto-save, already shown; empty after a save.
    std::string m_autoSaveFailure;

    DECLARE_MESSAGE_MAP()
};
