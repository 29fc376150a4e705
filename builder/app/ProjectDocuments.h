// What the application shows of resource projects: their documents with frames and views, the
// rows of the forms list, the class view and the status text. The application installs its own
// when its main frame is made; without one (the model in tests) projects have no documents.
#pragma once

#include <windows.h>

#include <vector>

class CDocument;
class CResourceProject;
class CView;
class CZVDefaultWidget;
class CZVWidget;

class CProjectDocuments {
public:
    virtual ~CProjectDocuments() = default;

    // A document for the project in a new child frame with its view, initially updated.
    virtual CDocument* OpenDocument(CResourceProject* project, BOOL addToRecentFiles) = 0;
    // The main frame's open documents, in its list's order.
    virtual std::vector<CDocument*> GetDocuments() = 0;
    virtual CDocument* FindDocument(CResourceProject* project) = 0;
    virtual CView* FindView(CResourceProject* project) = 0;
    // The root widget of the active form editor window when that window is the project's.
    virtual CZVWidget* FindActiveForm(CResourceProject* project) = 0;
    virtual void AddFormRow(CView* view, CZVDefaultWidget* form) = 0;
    virtual void RemoveFormRow(CView* view, CZVDefaultWidget* form) = 0;
    // The form's row shows the form's caption and number again, after the form was retitled or
    // renumbered.
    virtual void RelabelFormRow(CView* view, CZVDefaultWidget* form) = 0;
    // The project of the main frame's active document, or null.
    virtual CResourceProject* GetActiveProject() = 0;
    // The class view shows the current project's repository again.
    virtual void ReloadClassView() = 0;
};

// The installed documents, or null.
CProjectDocuments* GetProjectDocuments();
void SetProjectDocuments(CProjectDocuments* documents);
