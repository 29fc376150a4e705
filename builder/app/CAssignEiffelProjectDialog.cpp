// The choice of a Halvern project.
#include "CAssignEiffelProjectDialog.h"

#include "CDataExchange.h"
#include "CompilerLibrary.h"
#include "HvcallArrays.h"
#include "ProjectOwnerDialogsIds.h"

CAssignEiffelProjectDialog::CAssignEiffelProjectDialog(CWnd* pParentWnd)
    : CDialog(IDD_ASSIGN_EIFFEL_PROJECT, pParentWnd) {}

std::vector<CString> CAssignEiffelProjectDialog::UniverseProjects() {
    std::vector<CString> names;
    if (!IsCompilerLoaded() || !hvcall_open_universe())
        return names;
    hvcall_get_universe_projects();
    const HVCALL_IntArray projects;
    for (int i = 0; i < projects.count(); ++i)
        if (const char* name = hvcall_get_project_name(projects.item(i)))
            names.push_back(CString(name));
    hvcall_close_universe();
    return names;
}

BOOL CAssignEiffelProjectDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    HWND list = ::GetDlgItem(m_hWnd, IDC_ASSIGN_PROJECTS);
    for (const CString& name : UniverseProjects())
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
    ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    return TRUE;
}

void CAssignEiffelProjectDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_LBString(pDX, IDC_ASSIGN_PROJECTS, m_strProject);
    DDX_Check(pDX, IDC_ASSIGN_ALL_OPEN, m_bAllOpenProjects);
}
