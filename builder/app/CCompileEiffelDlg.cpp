// The compile dialog of an Eiffel project.
#include "CCompileEiffelDlg.h"

#include "CompilerLibrary.h"
#include "EiffelProject.h"

// Compiles an Eiffel project on a worker thread: OnInitDialog starts it, Compile opens the
// universe and then the project, closing them in reverse order, and Finish hands the outcome to
// the base dialog.
CCompileEiffelDlg::CCompileEiffelDlg(EiffelProject* pProject, CWnd* pParent)
    : CCompStatusDlg(pParent), m_nProjectId(pProject ? pProject->GetProjectId() : 0) {}

BOOL CCompileEiffelDlg::OnInitDialog() {
    CCompStatusDlg::OnInitDialog();
    // With no worker to report, the dialog finishes itself; otherwise m_bFinished would stay FALSE
    // and the user could not close it.
    if (!StartWorker(&CCompileEiffelDlg::WorkerThread))
        Finish(FALSE);
    return TRUE;
}

DWORD WINAPI CCompileEiffelDlg::WorkerThread(LPVOID pDialog) {
    auto* dialog = static_cast<CCompileEiffelDlg*>(pDialog);
    dialog->Finish(dialog->Compile());
    return 0;
}

BOOL CCompileEiffelDlg::Compile() {
    if (!hvcall_open_universe()) {
        ShowErrorBox("Invalid Eiffel project. Please check einvironment.");
        return FALSE;
    }
    BOOL success = FALSE;
    if (hvcall_open_project(m_nProjectId)) {
        hvcall_clear_messages();
        success = hvcall_assemble_project();
        hvcall_close_project();
    } else {
        ShowErrorBox("Invalid Eiffel project");
    }
    hvcall_close_universe();
    return success;
}
