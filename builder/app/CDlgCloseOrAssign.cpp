// The close-or-assign question.
#include "CDlgCloseOrAssign.h"

#include "AfxMsgMap.h"
#include "ProjectOwnerDialogsIds.h"

// Puts the project's name into the question and reports the answer as the dialog's result; the
// Assign button has its own handler here, while the other ways out are left to CDialog.
BEGIN_MESSAGE_MAP(CDlgCloseOrAssign, CDialog)
ON_BN_CLICKED(CDlgCloseOrAssign::Assign, &CDlgCloseOrAssign::OnAssign)
END_MESSAGE_MAP()

CDlgCloseOrAssign::CDlgCloseOrAssign(LPCSTR lpszProjectName, CWnd* pParentWnd)
    : CDialog(IDD_CLOSE_OR_ASSIGN, pParentWnd), m_strProjectName(lpszProjectName ? lpszProjectName : "") {}

BOOL CDlgCloseOrAssign::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_CLOSE_OR_ASSIGN_TEXT,
                   CString("The resource file you want to open is assigned to another project.\n Zorvel will "
                           "either close all resource files for ") +
                       m_strProjectName + " or assign your resource file to the current project.");
    return TRUE;
}

void CDlgCloseOrAssign::OnAssign() {
    // Assign is 7, distinct from IDOK (1) and IDCANCEL (2), so the caller can tell the answers
    // apart.
    EndDialog(Assign);
}
