// Documents.
#include "CDocument.h"

#include "AfxMsgMap.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWaitCursor.h"
#include "CWinApp.h"
#include "PathText.h"

#include <algorithm>
#include <commdlg.h>

// Holds the document side of the document and view pair: its path, title, modified flag and list
// of views. Changes to the title or the view list are passed on to the frames, and the save
// commands all end in DoSave, which asks for a name when it has none. Lifetime follows the views:
// with m_bAutoDelete set, removing the last view closes and deletes the document. Callers of
// RemoveView or OnCloseDocument must therefore not touch the document afterwards unless they know
// it survives.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace {
CString FileNameOf(const CString& path) {
    // With no separator both searches give -1, so Mid(0) returns the whole text; for
    // "C:\docs\a.txt" the last one is at 7 and the result is "a.txt".
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return path.Mid(slash + 1);
}

} // namespace

CDocument::~CDocument() {
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    // Stored as a full path, the form in which CDocTemplate::MatchDocType looks for documents
    // already open.
    m_strPathName = zvfw::FullPathOf(lpszPathName);
    SetTitle(FileNameOf(m_strPathName));
    CWinApp* app = AfxGetApp();
    if (bAddToMRU && app)
        app->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView) {
    // Adding a view twice has no effect, so the list holds no duplicates.
    if (m_viewList.Find(pView))
        return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    POSITION position = m_viewList.Find(pView);
    if (!position)
        return;
    m_viewList.RemoveAt(position);
    pView->m_pDocument = nullptr;
    // Must stay last, as it can delete this document.
    OnChangedViewList();
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    return static_cast<CView*>(const_cast<CPtrList&>(m_viewList).GetNext(rPosition));
}

void CDocument::OnChangedViewList() {
    if (m_bAutoDelete && m_viewList.IsEmpty()) {
        // May end in delete this, so the method returns at once without using any member.
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (POSITION position = GetFirstViewPosition(); position;) {
        // The position moves on before OnUpdate runs. A null pSender leaves no view out.
        CView* view = GetNextView(position);
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::UpdateFrameCounts() {
    for (POSITION position = GetFirstViewPosition(); position;) {
        CView* view = GetNextView(position);
        // A view without a window yet has no frame to retitle.
        CFrameWnd* frame = view->m_hWnd ? view->GetParentFrame() : nullptr;
        if (frame)
            frame->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    // With the path empty, the next save asks for a name.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR) {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR) {
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // The views go first; the document must not delete itself when the last one leaves.
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        CView* view = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* frame = view->GetParentFrame();
        if (frame) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else {
            view->DestroyWindow();
        }
        // Covers a view that did not detach itself while being destroyed; otherwise it would stay
        // at the head and the loop would never end. Auto-delete is off here, so RemoveView cannot
        // delete the document.
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view)
            RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    for (POSITION position = GetFirstViewPosition(); position;) {
        CFrameWnd* frame = GetNextView(position)->GetParentFrame();
        // The user is asked to save only when pFrame is the last frame showing the document.
        if (frame && frame != pFrame)
            return TRUE; // another frame still shows the document
    }
    return SaveModified();
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    CString prompt;
    prompt.Format("Save changes to %s?", static_cast<LPCSTR>(name));
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Answering yes counts as consent only if the save succeeds; a cancelled file prompt or
        // failed write also keeps the document open.
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CDocument::DoFileSave() {
    const DWORD attributes =
        m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(m_strPathName);
    // A document never saved, a file that has since vanished and a read-only file all lead to the
    // prompt for a name.
    const bool mustAskName = attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY);
    return DoSave(mustAskName ? nullptr : static_cast<LPCSTR>(m_strPathName));
}

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    CString newName = lpszPathName;
    // A null lpszPathName arrives here as an empty string, which is how DoFileSave and
    // OnFileSaveAs request the prompt. It suggests the current path, or the title if there is
    // none.
    if (newName.IsEmpty()) {
        CWinApp* app = AfxGetApp();
        newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (!app || !app->DoPromptFileName(newName, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                                           FALSE, m_pDocTemplate))
            return FALSE;
    }
    CWaitCursor wait;
    // A failed save leaves whatever file was there; the document keeps its name and stays modified.
    if (!OnSaveDocument(newName))
        return FALSE;
    // The new name is adopted only after the write succeeded, and only if the caller wants the
    // document to move to it.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileClose() {
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Commands the document does not handle go on to its template.
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
