// The compile status dialog.
#include "CCompStatusDlg.h"

#include "CompileDialogsIds.h"

namespace {
// Sent by a worker with the text of an error box as the second parameter.
const UINT kErrorBoxMessage = WM_APP + 411;
const char kErrorBoxCaption[] = "Compilation Error";
} // namespace

BEGIN_MESSAGE_MAP(CCompStatusDlg, CDialog)
ON_COMMAND(ID_COMPILATION_DONE, &CCompStatusDlg::OnCompilationDone)
ON_COMMAND(IDC_COMPILE_CLOSE, &CCompStatusDlg::OnCloseButton)
ON_MESSAGE(kErrorBoxMessage, &CCompStatusDlg::OnErrorBox)
END_MESSAGE_MAP()

CCompStatusDlg::CCompStatusDlg(CWnd* pParent) : CDialog(IDD_COMPILE_STATUS, pParent) {}

// The worker posts the done command and then may still detach from what it compiled with.
CCompStatusDlg::~CCompStatusDlg() {
    // The handle is null when no worker was asked for or its thread could not be made, so there is
    // nothing to wait for or close.
    if (!m_hWorker)
        return;
    ::WaitForSingleObject(m_hWorker, INFINITE);
    ::CloseHandle(m_hWorker);
}

void CCompStatusDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPILE_PLEASE_WAIT, m_wndPleaseWait);
    DDX_Control(pDX, IDC_COMPILE_CLOSE, m_wndClose);
    DDX_Control(pDX, IDC_COMPILE_OUTPUT, m_wndOutput);
}

void CCompStatusDlg::AddLine(const char* text) {
    if (!text)
        return;
    // With "A" and "B" listed, "\rC" removes row 1 and appends "C"; in an empty list nothing is
    // removed and "C" is simply added.
    if (*text == '\r') {
        const int count = m_wndOutput.GetCount();
        if (count > 0)
            m_wndOutput.DeleteString(static_cast<UINT>(count - 1));
        ++text;
    }
    const int added = m_wndOutput.AddString(text);
    // A negative result means the list box did not take the string, so there is no row to scroll
    // to.
    if (added >= 0)
        m_wndOutput.SetTopIndex(added);
}

BOOL CCompStatusDlg::StartWorker(LPTHREAD_START_ROUTINE routine) {
    m_hWorker = ::CreateThread(nullptr, 0, routine, this, 0, nullptr);
    return m_hWorker != nullptr;
}

void CCompStatusDlg::Finish(BOOL bSuccess) {
    // Stored before the post, so the outcome is in place when the done command is handled. Because
    // the command is posted, OnInitDialog can also call this before the dialog's message loop
    // runs.
    m_bSuccess = bSuccess ? TRUE : FALSE;
    ::PostMessageA(m_hWnd, WM_COMMAND, ID_COMPILATION_DONE, 0);
}

// Sending, unlike posting, holds the worker until the box is closed, so the caller's text stays
// valid while it is shown.
void CCompStatusDlg::ShowErrorBox(const char* text) {
    ::SendMessageA(m_hWnd, kErrorBoxMessage, 0, reinterpret_cast<LPARAM>(text));
}

LRESULT CCompStatusDlg::OnErrorBox(WPARAM, LPARAM lParam) {
    ::MessageBoxA(nullptr, reinterpret_cast<LPCSTR>(lParam), kErrorBoxCaption,
                  MB_OK | MB_ICONERROR | MB_TASKMODAL);
    return 0;
}

void CCompStatusDlg::OnCompilationDone() {
    // The Close, Enter and Escape handlers ignore the user until this is set.
    m_bFinished = TRUE;
    m_wndClose.EnableWindow(TRUE);
    m_wndPleaseWait.ShowWindow(SW_HIDE);
    GotoDlgCtrl(&m_wndClose);
}

void CCompStatusDlg::OnCloseButton() {
    if (m_bFinished)
        EndDialog(IDOK);
}

void CCompStatusDlg::OnOK() {
    if (m_bFinished)
        EndDialog(IDOK);
}

void CCompStatusDlg::OnCancel() {
    if (m_bFinished)
        EndDialog(IDCANCEL);
}
