// The colour dialog.
#include "CColorDialog.h"

// Runs the system colour dialog on m_cc, which the constructor fills; BeginModal and EndModal
// bracket the call so that the hook can attach this object.
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.Flags = dwFlags | CC_ENABLEHOOK | (clrInit != 0 ? CC_RGBINIT : 0);
    m_cc.rgbResult = clrInit;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.lpfnHook = &AfxCommDlgProc;
}

COLORREF* CColorDialog::GetSavedCustomColors() {
    // Static, because ChooseColor writes the user's edits back here.
    static COLORREF custom[16] = {};
    return custom;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.hwndOwner = BeginModal();
    const BOOL chosen = ::ChooseColorA(&m_cc);
    EndModal();
    return chosen ? IDOK : IDCANCEL;
}
