// Document templates.
#include "CDocTemplate.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "PathText.h"

// Ties a document class to its frame and view classes and to the resources they share, and keeps
// the list of open documents of that type. OpenDocumentFile drives the work: it creates the
// document, then a frame around it, then loads or initialises the data, and finally sets the title
// and shows the result. A document enters the list through AddDocument when created and leaves
// through RemoveDocument, which its own destructor calls. The cleanup loops here depend on that
// callback.
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {
    HINSTANCE module = AfxGetResourceHandle();
    m_strDocStrings.LoadString(nIDResource);
    m_hMenuShared = ::LoadMenuA(module, MAKEINTRESOURCEA(nIDResource));
    m_hAccelTable = ::LoadAcceleratorsA(module, MAKEINTRESOURCEA(nIDResource));
}

CDocTemplate::~CDocTemplate() {
    if (m_hMenuShared)
        ::DestroyMenu(m_hMenuShared);
}

// Skips one newline for each part before the wanted one. With "\nSheet\nBook", index 1 moves start
// to 1, finds the next newline at 6 and yields "Sheet". When a newline is missing, Find gives -1,
// start becomes 0 and the result is an empty string. FALSE therefore means either a missing or an
// empty part.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    int start = 0;
    for (int part = 0; part < index; ++part) {
        start = m_strDocStrings.Find('\n', start) + 1;
        if (start == 0) {
            rString.Empty();
            return FALSE;
        }
    }
    const int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    // Open documents store their path through the same FullPathOf, so both sides of the comparison
    // have the same form.
    const CString path = zvfw::FullPathOf(lpszPathName);
    for (POSITION position = GetFirstDocPosition(); position;) {
        CDocument* doc = GetNextDoc(position);
        if (!doc->GetPathName().IsEmpty() && doc->GetPathName().CompareNoCase(path) == 0) {
            rpDocMatch = doc;
            return yesAlreadyOpen;
        }
    }
    CString extension;
    if (GetDocString(extension, filterExt)) {
        // The extension part includes whatever precedes the letters: ".txt" takes the last four
        // characters, so "C:\A\NOTE.TXT" matches. A type without an extension never gets this far
        // and reports yesAttemptForeign.
        const CString tail = path.Right(extension.GetLength());
        if (tail.CompareNoCase(extension) == 0)
            return yesAttemptNative;
    }
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CDocument))) {
        // Handles both a failed creation and an object of the wrong class, since deleting null
        // does nothing.
        delete object;
        return nullptr;
    }
    auto* doc = static_cast<CDocument*>(object);
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete object;
        return nullptr;
    }
    auto* frame = static_cast<CFrameWnd*>(object);
    // A frame that fails to load has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
    for (POSITION position = GetFirstDocPosition(); position;) {
        // Stops at the first document that refuses; those already saved before it stay saved.
        if (!GetNextDoc(position)->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    // Closing a document removes it from the list, so always take the first.
    while (POSITION position = GetFirstDocPosition()) {
        CDocument* doc = GetNextDoc(position);
        // Read before closing, because an auto-deleting document no longer exists after
        // OnCloseDocument. One that survives must be taken off the list by hand, or it would
        // remain first and the loop would not end.
        const BOOL autoDelete = doc->m_bAutoDelete;
        doc->OnCloseDocument();
        if (!autoDelete)
            RemoveDocument(doc);
    }
}

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CMultiDocTemplate::~CMultiDocTemplate() {
    // Each delete shortens the list, because the document's destructor calls RemoveDocument on
    // this template. This has to happen here and not in the base destructor, where m_docList is
    // gone and the call would no longer reach this class.
    while (!m_docList.IsEmpty())
        delete static_cast<CDocument*>(m_docList.GetHead());
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const {
    return static_cast<CDocument*>(const_cast<CPtrList&>(m_docList).GetNext(rPos));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    // A document that is not in the list is simply ignored.
    if (POSITION position = m_docList.Find(pDoc))
        m_docList.RemoveAt(position);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString name;
    if (!GetDocString(name, docName))
        name = "Untitled";
    CString title;
    // Numbering starts at 1 and is kept per template, so a docName of "Sheet" gives Sheet1, then
    // Sheet2.
    title.Format("%s%u", static_cast<LPCSTR>(name), ++m_nUntitledCount);
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible) {
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE; // a frame that fails must not take the document with it
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    // Restored before the data is loaded, because the failure path below counts on the last view
    // taking the document with it.
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    const BOOL opened = lpszPathName ? doc->OnOpenDocument(lpszPathName) : doc->OnNewDocument();
    if (!opened) {
        // Destroying the frame destroys the views, and with its last view the document goes.
        const bool hasViews = doc->GetFirstViewPosition() != nullptr;
        // The document may be gone once this returns, which is why hasViews was read beforehand.
        frame->DestroyWindow();
        if (!hasViews)
            delete doc;
        return nullptr;
    }
    if (lpszPathName)
        doc->SetPathName(lpszPathName);
    else
        SetDefaultTitle(doc);
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
