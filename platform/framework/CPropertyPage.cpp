// Property pages: attached to their object when the sheet creates them, and the sheet's
// notifications turned into the page's calls.
#include "CPropertyPage.h"

#include "CPropertySheet.h"

// Connects a page object with the dialog window the system makes for it. The constructor stores
// the object's address in the page description; AfxPageDlgProc reads it back at WM_INITDIALOG and
// attaches the window. From then on OnNotify turns the sheet's notifications into virtual calls
// and their answers into the results the sheet expects.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

INT_PTR CALLBACK AfxPageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    // Until the window is attached there is no object to ask, and only this message carries the
    // page description.
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
    if (!page->SubclassWindow(hWnd))
        return TRUE;
    page->ExecuteDlgInit(page->m_psp.pszTemplate);
    return page->OnInitDialog();
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate) {
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = MAKEINTRESOURCEA(nIDTemplate);
    m_psp.pfnDlgProc = &AfxPageDlgProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    if (nIDCaption && m_strCaption.LoadString(nIDCaption)) {
        m_psp.dwFlags |= PSP_USETITLE;
        // Points into m_strCaption, which must stay unchanged while m_psp is in use.
        m_psp.pszTitle = m_strCaption;
    }
}

// Null when the parent window is not that of a CPropertySheet object, so callers test the result.
CPropertySheet* CPropertyPage::GetSheet() const {
    return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

BOOL CPropertyPage::OnSetActive() {
    // The first time, OnInitDialog has just filled the controls.
    if (!m_bFirstSetActive)
        UpdateData(FALSE);
    // Cleared at the first activation; later ones copy the members into the controls again.
    m_bFirstSetActive = FALSE;
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::EndDialog(int nResult) {
    if (CPropertySheet* sheet = GetSheet())
        sheet->EndDialog(nResult);
}

void CPropertyPage::SetModified(BOOL bChanged) {
    HWND sheet = ::GetParent(m_hWnd);
    ::SendMessageA(sheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    CPropertySheet* sheet = GetSheet();
    switch (header->code) {
    case PSN_SETACTIVE:
        *pResult = OnSetActive() ? 0 : -1;
        return TRUE;
    // The sheet takes nonzero as a refusal, so a TRUE from the page is inverted to 0.
    case PSN_KILLACTIVE:
        *pResult = !OnKillActive();
        return TRUE;
    case PSN_APPLY:
        *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        // Only an accepted page reports IDOK, which DoModal then returns; a refusal leaves the
        // result as it was.
        if (sheet && *pResult == PSNRET_NOERROR)
            sheet->PageApplied(IDOK);
        return TRUE;
    case PSN_RESET:
        OnReset();
        return TRUE;
    case PSN_QUERYCANCEL:
        *pResult = !OnQueryCancel();
        return TRUE;
    // Passed on as it is: 0, -1 and a template id already are the sheet's own values.
    case PSN_WIZBACK:
        *pResult = OnWizardBack();
        return TRUE;
    case PSN_WIZNEXT:
        *pResult = OnWizardNext();
        return TRUE;
    case PSN_WIZFINISH:
        *pResult = !OnWizardFinish();
        if (sheet && !*pResult)
            sheet->PageApplied(ID_WIZFINISH);
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}
