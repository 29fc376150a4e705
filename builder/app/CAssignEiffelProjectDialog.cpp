// The choice of a Halvern project.
#include "CAssignEiffelProjectDialog.h"

#include "CNewProjectSettings.h"
#include "CDataExchange.h"
#include "ProjectOwnerDialogsIds.h"

// Offers the names from UniverseProjects in a list box and hands back the choice. OnInitDialog
// fills the list after the base class has set up the dialog, then selects the first entry;
// DoDataExchange ties the selection and the check box to the public members.
CAssignEiffelProjectDialog::CAssignEiffelProjectDialog(CWnd* pParentWnd)
    : CDialog(IDD_ASSIGN_EIFFEL_PROJECT, pParentWnd) {}

BOOL CAssignEiffelProjectDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    HWND list = ::GetDlgItem(m_hWnd, IDC_ASSIGN_PROJECTS);
    for (const CString& name : CNewProjectSettings::UniverseProjects())
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(name)));
    ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    return TRUE;
}

void CAssignEiffelProjectDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_LBString(pDX, IDC_ASSIGN_PROJECTS, m_strProject);
    DDX_Check(pDX, IDC_ASSIGN_ALL_OPEN, m_bAllOpenProjects);
}
