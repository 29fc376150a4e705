// File dialogs: the filter in the system's form, the explorer hook's notifications, and the
// chosen path.
#include "CFileDialog.h"

#include "ModalPlacement.h"

#include <cstring>

// Fills an OPENFILENAMEA from the constructor's arguments, runs the system's open or save dialog
// on it and hands back the chosen path whole or in parts. While the dialog is up, m_hWnd is the
// hook's window and the path calls ask its parent, the explorer dialog; afterwards GetPathName
// reads the buffer m_ofn points to. OnNotify turns the dialog's notifications into virtual calls.
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {
// Room for one path; a multiple selection gets room for many.
const size_t kPathRoom = MAX_PATH;
// The folder and all the chosen names share this one buffer.
const size_t kMultiplePathRoom = 64 * 1024;

// "Text|*.txt|All|*.*||" as the system wants it: each bar a zero, and two zeros at the end.
std::string SystemFilter(LPCSTR filter) {
    std::string system(filter ? filter : "");
    for (char& ch : system)
        if (ch == '|')
            ch = '\0';
    // With the terminator from c_str() this makes two closing zeros even when the filter lacks its
    // final bars: "Text|*.txt" ends in one pushed zero and the terminator.
    system.push_back('\0');
    return system;
}

// Returns a pointer into text, not a copy; without a separator it is text itself, which GetFileExt
// relies on.
LPCSTR AfterLast(LPCSTR text, LPCSTR separators) {
    LPCSTR after = text;
    for (LPCSTR at = text; *at; ++at)
        if (std::strchr(separators, *at))
            after = at + 1;
    return after;
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_strFilter(SystemFilter(lpszFilter)),
      m_strDefExt(lpszDefExt),
      m_fileName((dwFlags & OFN_ALLOWMULTISELECT) ? kMultiplePathRoom : kPathRoom, '\0'),
      m_fileTitle(kPathRoom, '\0') {
    // The copy is cut to the buffer and keeps a closing zero.
    if (lpszFileName)
        lstrcpynA(m_fileName.data(), lpszFileName, static_cast<int>(m_fileName.size()));
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    m_ofn.lpfnHook = &AfxCommDlgProc;
    // m_ofn keeps raw pointers into the members, so the two buffers and the filter string must not
    // be resized or reassigned afterwards.
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
    m_ofn.lpstrFileTitle = m_fileTitle.data();
    m_ofn.nMaxFileTitle = static_cast<DWORD>(m_fileTitle.size());
    m_ofn.lpstrDefExt = lpszDefExt ? static_cast<LPCSTR>(m_strDefExt) : nullptr;
    m_ofn.lpstrFilter = lpszFilter ? m_strFilter.c_str() : nullptr;
    m_ofn.nFilterIndex = 1;
}

INT_PTR CFileDialog::DoModal() {
    // Cancelling and a failed call both come back as zero from the system, so both give IDCANCEL.
    m_ofn.hwndOwner = BeginModal();
    const BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    EndModal();
    return chosen ? IDOK : IDCANCEL;
}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* notify = reinterpret_cast<const OFNOTIFYA*>(lParam);
    switch (notify->hdr.code) {
    case CDN_INITDONE:
        // The system has laid the dialog out by now; the hook's own window is a child of it.
        zvfw::ModalPlacement::CentreOverOwner(ExplorerDialog());
        // Called after centring, so an override that moves the dialog has the last word.
        OnInitDone();
        return TRUE;
    case CDN_TYPECHANGE:
        OnTypeChange();
        return TRUE;
    case CDN_SELCHANGE:
        OnFileNameChange();
        return TRUE;
    case CDN_FOLDERCHANGE:
        OnFolderChange();
        return TRUE;
    case CDN_FILEOK:
        // The explorer dialog reads a hook's answer from the dialog's result word.
        *pResult = OnFileNameOK();
        ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *pResult);
        return TRUE;
    default:
        return CCommonDialog::OnNotify(wParam, lParam, pResult);
    }
}

CString CFileDialog::AskExplorer(UINT message) const {
    // The first call has no buffer and just asks for the length; zero or a negative answer means
    // there is nothing to read.
    const LRESULT length = ::SendMessageA(ExplorerDialog(), message, 0, 0);
    if (length <= 0)
        return CString();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(ExplorerDialog(), message, static_cast<WPARAM>(text.size()),
                   reinterpret_cast<LPARAM>(text.data()));
    return CString(text.data());
}

CString CFileDialog::GetPathName() const {
    if (m_hWnd)
        return AskExplorer(CDM_GETFILEPATH);
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const {
    const CString path = GetPathName();
    return CString(AfterLast(path, "\\/:"));
}

// "notes.tar.gz" gives "gz". A name without a dot makes AfterLast return the name's own start,
// which the pointer comparison turns into an empty extension.
CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    LPCSTR ext = AfterLast(name, ".");
    return ext == static_cast<LPCSTR>(name) ? CString() : CString(ext);
}

// The extra one taken off is the dot: "report.txt" has 10 characters, less 3 and 1 leaves the 6 of
// "report".
CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const CString ext = GetFileExt();
    return ext.IsEmpty() ? name : name.Left(name.GetLength() - ext.GetLength() - 1);
}

// Empty once the dialog is closed, unlike the path calls.
CString CFileDialog::GetFolderPath() const {
    return m_hWnd ? AskExplorer(CDM_GETFOLDERPATH) : CString();
}

void CFileDialog::SetControlText(int nID, LPCSTR lpsz) {
    ::SendMessageA(ExplorerDialog(), CDM_SETCONTROLTEXT, static_cast<WPARAM>(nID),
                   reinterpret_cast<LPARAM>(lpsz));
}

void CFileDialog::HideControl(int nID) {
    ::SendMessageA(ExplorerDialog(), CDM_HIDECONTROL, static_cast<WPARAM>(nID), 0);
}

// Changes the running dialog alone; m_strDefExt keeps the constructor's value.
void CFileDialog::SetDefExt(LPCSTR lpsz) {
    ::SendMessageA(ExplorerDialog(), CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(lpsz));
}
