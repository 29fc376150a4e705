// A page of a property sheet: a dialog from a template whose caption is the tab's text, told of
// its activation, its leaving, and the sheet's buttons.
#pragma once

#include "CDialog.h"

#include <commctrl.h>
#include <prsht.h>

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    virtual BOOL OnSetActive();
    // FALSE keeps the page (its data was refused).
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset() {}
    virtual BOOL OnQueryCancel() { return TRUE; }
    // 0 for the next page in order, -1 to stay, else the template id of the page to go to.
    virtual LRESULT OnWizardBack() { return 0; }
    virtual LRESULT OnWizardNext() { return 0; }
    // FALSE keeps the wizard open.
    virtual BOOL OnWizardFinish() { return TRUE; }
    void OnOK() override {}
    void OnCancel() override {}
    // Ends the sheet the page is in with nResult.
    void EndDialog(int nResult);
    void SetModified(BOOL bChanged = TRUE);
    CPropertySheet* GetSheet() const;

    PROPSHEETPAGEA m_psp{};

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    friend INT_PTR CALLBACK AfxPageDlgProc(HWND, UINT, WPARAM, LPARAM);
    CString m_strCaption;
    BOOL m_bFirstSetActive = TRUE;
};

INT_PTR CALLBACK AfxPageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
