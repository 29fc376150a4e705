// The root class dialog.
#include "CSelRootDlg.h"

#include "CDataExchange.h"
#include "CSelRootDlgIds.h"

CSelRootDlg::CSelRootDlg(CWnd* pParentWnd) : CDialog(IDD_SET_ROOT_CLASS, pParentWnd) {}

void CSelRootDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The same call fills the edit box on opening and reads it back on OK.
    DDX_Text(pDX, IDC_ROOT_CLASS, m_strRootClass);
}
