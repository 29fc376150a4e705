// Common dialogs: the hook that attaches the object and the modal call around the system's.
#include "CCommonDialog.h"

#include "CWinApp.h"
#include "ExceptionCause.h"

#include <exception>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

namespace {
thread_local CCommonDialog* t_dialogBeingShown = nullptr;

void ReportHookException(const char* what) {
    if (CWinApp* app = AfxGetApp()) {
        app->ProcessWndProcException(what, WM_INITDIALOG);
        return;
    }
    ::OutputDebugStringA(what);
}
} // namespace

UINT_PTR CALLBACK AfxCommDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return 0;
    CCommonDialog* dialog = t_dialogBeingShown;
    t_dialogBeingShown = nullptr;
    if (!dialog || !dialog->SubclassWindow(hWnd))
        return TRUE;
    // The system calls the hook itself, so nothing thrown may pass back into it.
    try {
        return static_cast<UINT_PTR>(dialog->OnInitDialog());
    } catch (const std::exception& e) {
        ReportHookException(e.what());
    } catch (...) {
        ReportHookException(AfxCurrentExceptionCause().c_str());
    }
    return TRUE;
}

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd) {}

HWND CCommonDialog::BeginModal() {
    t_dialogBeingShown = this;
    return ModalOwner();
}

void CCommonDialog::EndModal() {
    // The hook never ran when the system could not show the dialog.
    t_dialogBeingShown = nullptr;
}

void CCommonDialog::OnOK() {
    if (UpdateData(TRUE))
        Default();
}

void CCommonDialog::OnCancel() {
    Default();
}
