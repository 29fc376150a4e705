// The main frame's documents of resource projects.
#include "CFrameDocuments.h"

#include "CFormEditWnd.h"
#include "CMainFrame.h"
#include "CProjBar.h"
#include "ResourceProjectManager.h"
#include "CZVWidget.h"
#include "CZVProjDoc.h"
#include "CZVProjView.h"

// Lets resource projects reach their documents, form lists and editors in the main frame without
// knowing the frame. The constructor installs the object and the destructor withdraws it.
// OpenDocument builds a document with its child frame, while the lookups search the frame's lists
// or ask its active window each time, so nothing is cached here and null means no match.
CFrameDocuments::CFrameDocuments(CMainFrame& frame) : m_frame(frame) {
    SetProjectDocuments(this);
}

CFrameDocuments::~CFrameDocuments() {
    // Another object installed in the meantime is left in place.
    if (GetProjectDocuments() == this)
        SetProjectDocuments(nullptr);
}

CDocument* CFrameDocuments::OpenDocument(CResourceProject* project, BOOL addToRecentFiles) {
    CWinApp* app = AfxGetApp();
    // The first template is used, which is the one CIBApp::InitInstance adds.
    POSITION position = app->GetFirstDocTemplatePosition();
    CDocTemplate* docTemplate = position ? app->GetNextDocTemplate(position) : nullptr;
    if (!docTemplate)
        return nullptr;
    auto* document = new CZVProjDoc(project, addToRecentFiles);
    docTemplate->AddDocument(document);
    CFrameWnd* frame = docTemplate->CreateNewFrame(document, nullptr);
    if (!frame) {
        // Without a frame no window could ever close the document, so it is taken off the template
        // and deleted here.
        docTemplate->RemoveDocument(document);
        delete document;
        return nullptr;
    }
    docTemplate->InitialUpdateFrame(frame, document);
    return document;
}

std::vector<CDocument*> CFrameDocuments::GetDocuments() {
    // A copy, so the caller can close documents while walking through it.
    return std::vector<CDocument*>(m_frame.Documents().begin(), m_frame.Documents().end());
}

CDocument* CFrameDocuments::FindDocument(CResourceProject* project) {
    for (CZVProjDoc* document : m_frame.Documents())
        if (document->GetProject() == project)
            return document;
    return nullptr;
}

CView* CFrameDocuments::FindView(CResourceProject* project) {
    for (CZVProjView* view : m_frame.Views())
        if (view->GetProject() == project)
            return view;
    return nullptr;
}

CZVWidget* CFrameDocuments::FindActiveForm(CResourceProject* project) {
    auto* editor = dynamic_cast<CFormEditWnd*>(m_frame.MDIGetActive());
    CZVProjDoc* document = editor ? editor->GetProjectDocument() : nullptr;
    // An active editor that belongs to another project's document counts as no active form.
    return document && document->GetProject() == project ? editor->GetForm() : nullptr;
}

void CFrameDocuments::AddFormRow(CView* view, CZVDefaultWidget* form) {
    // The cast is unchecked, so the view must be a CZVProjView, such as FindView returns.
    static_cast<CZVProjView*>(view)->AddFormRow(form);
}

void CFrameDocuments::RemoveFormRow(CView* view, CZVDefaultWidget* form) {
    static_cast<CZVProjView*>(view)->RemoveFormRow(form);
}

void CFrameDocuments::RelabelFormRow(CView* view, CZVDefaultWidget* form) {
    static_cast<CZVProjView*>(view)->RelabelFormRow(form);
}

CResourceProject* CFrameDocuments::GetActiveProject() {
    auto* document = dynamic_cast<CZVProjDoc*>(m_frame.GetActiveDocument());
    return document ? document->GetProject() : nullptr;
}

void CFrameDocuments::ReloadClassView() {
    if (g_pProjBar)
        g_pProjBar->ReloadClassView(g_pResourceProjectManager);
}
