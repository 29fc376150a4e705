// What the main frame shows of resource projects: their documents in child frames with the forms
// list, found again by project. Installed for the projects while the main
// frame exists.
#pragma once

#include "ProjectDocuments.h"

class CMainFrame;

class CFrameDocuments : public CProjectDocuments {
public:
    explicit CFrameDocuments(CMainFrame& frame);
    ~CFrameDocuments() override;

    CDocument* OpenDocument(CResourceProject* project, BOOL addToRecentFiles) override;
    std::vector<CDocument*> GetDocuments() override;
    CDocument* FindDocument(CResourceProject* project) override;
    CView* FindView(CResourceProject* project) override;
    CZVWidget* FindActiveForm(CResourceProject* project) override;
    // The rows follow the file's form table, so a changed table is listed again.
    void AddFormRow(CView* view, CZVDefaultWidget* form) override;
    void RemoveFormRow(CView* view, CZVDefaultWidget* form) override;
    void RelabelFormRow(CView* view, CZVDefaultWidget* form) override;
    CResourceProject* GetActiveProject() override;
    // The class view is the project bar's.
    void ReloadClassView() override;

private:
    CMainFrame& m_frame;
};
