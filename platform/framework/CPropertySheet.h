// A property sheet over its pages: modal (a loop of the framework's own, so a page's EndDialog
// code is the one DoModal returns), as a wizard, or modeless, also as a child window. Pages can
// be added and removed while the sheet is up, down to none.
#pragma once

#include "CPropertyPage.h"
#include "CTabCtrl.h"

#include <vector>

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(LPCSTR pszCaption = nullptr, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Activates the page; a page already active runs its activation again.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
    // The sheet's tab control while the sheet is up, as a temporary wrapper; null before.
    CTabCtrl* GetTabControl() const;

    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCSTR lpszText);

    // Called once the sheet has its pages and its window is taken over, before it is shown.
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual INT_PTR DoModal();
    // Modeless; with WS_CHILD in dwStyle the sheet lives inside pParentWnd, without buttons and
    // without the room they took.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1),
                        DWORD dwExStyle = 0);
    void EndDialog(int nEndID);
    BOOL PressButton(int nButton) { return ::PostMessageA(m_hWnd, PSM_PRESSBUTTON, nButton, 0); }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    PROPSHEETHEADERA m_psh{};

private:
    friend class CPropertyPage;
    friend int CALLBACK AfxSheetCallback(HWND, UINT, LPARAM);
    BOOL CreateSheet(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle);
    void HideButtons();
    void ReclaimButtonRoom();
    void PageApplied(int nResult);

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    UINT m_nStartPage;
    BOOL m_bStacked = TRUE;
    BOOL m_bModal = FALSE;
    BOOL m_bEndModal = FALSE;
    int m_nModalResult = IDCANCEL;
    DWORD m_dwCreateStyle = 0;
    DWORD m_dwCreateExStyle = 0;
};
