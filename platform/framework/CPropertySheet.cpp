// Property sheets: created modeless over the pages' own templates and attached to their
// object as the sheet starts, with the modal loop of the framework's own.
#include "CPropertySheet.h"

#include "ControlFromHandle.h"
#include "ModalPlacement.h"

// Runs a group of pages in a system property sheet, either modeless through Create or modal
// through DoModal. Both use CreateSheet, which makes the page handles and calls PropertySheetA;
// during that call AfxSheetCallback finds the object through a thread-local pointer, attaches the
// window and runs OnInitDialog. DoModal then pumps messages until a button closes the sheet or
// EndDialog is called. Before the window exists, page changes affect only the members; afterwards
// they are also sent to the window.
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
// The callback receives no pointer to the object, so CreateSheet leaves it here; per thread, so
// sheets created on different threads do not mix.
thread_local CPropertySheet* t_sheetBeingCreated = nullptr;

// The sheet's own template: style words at the same place in both template forms, after the
// signature in the extended one.
void SetTemplateStyle(LPARAM lParam, DWORD style, DWORD exStyle) {
    auto* words = reinterpret_cast<WORD*>(lParam);
    // The extended form starts with version 1 and signature 0xffff, then a help id, so its
    // extended style is DWORD 2 and its style DWORD 3. The plain form has them the other way
    // round, at 1 and 0.
    const bool extended = words[0] == 1 && words[1] == 0xffff;
    auto* dwords = reinterpret_cast<DWORD*>(lParam);
    DWORD* styleField = extended ? &dwords[3] : &dwords[0];
    DWORD* exStyleField = extended ? &dwords[2] : &dwords[1];
    *styleField = style;
    *exStyleField = exStyle;
}
} // namespace

int CALLBACK AfxSheetCallback(HWND hWnd, UINT message, LPARAM lParam) {
    CPropertySheet* sheet = t_sheetBeingCreated;
    if (!sheet)
        return 0;
    // A style of 0, as DoModal passes, keeps the template's own styles.
    if (message == PSCB_PRECREATE && sheet->m_dwCreateStyle)
        SetTemplateStyle(lParam, sheet->m_dwCreateStyle, sheet->m_dwCreateExStyle);
    if (message == PSCB_INITIALIZED) {
        // Cleared before OnInitDialog, so callbacks that come later no longer act on this sheet.
        t_sheetBeingCreated = nullptr;
        sheet->SubclassWindow(hWnd);
        const zvfw::ModalPlacement placement(hWnd);
        sheet->OnInitDialog();
        if (sheet->m_bModal)
            placement.CentreUnlessMoved();
    }
    return 0;
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage) {
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_USECALLBACK;
    m_psh.pfnCallback = &AfxSheetCallback;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(static_cast<LPCSTR>(nullptr), pParentWnd, iSelectPage) {
    m_strCaption.LoadString(nIDCaption);
}

// Stores the pointer only: the page is not deleted here and must outlive its use in the sheet.
void CPropertySheet::AddPage(CPropertyPage* pPage) {
    m_pages.push_back(pPage);
    if (!m_hWnd)
        return;
    HPROPSHEETPAGE handle = ::CreatePropertySheetPageA(&pPage->m_psp);
    // Once added, the handle belongs to the sheet. If adding fails it is destroyed here and the
    // page leaves the list again, which keeps list positions equal to tab positions.
    if (!handle || !::SendMessageA(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(handle))) {
        if (handle)
            ::DestroyPropertySheetPage(handle);
        m_pages.pop_back();
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    if (m_hWnd)
        ::SendMessageA(m_hWnd, PSM_REMOVEPAGE, static_cast<WPARAM>(nPage), 0);
    m_pages.erase(m_pages.begin() + nPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == pPage)
            return static_cast<int>(i);
    return -1;
}

int CPropertySheet::GetActiveIndex() const {
    if (!m_hWnd)
        return GetPage(static_cast<int>(m_nStartPage)) ? static_cast<int>(m_nStartPage) : -1;
    // Pages are matched by window. One not shown yet may have no window, so a null answer must not
    // match it.
    HWND current = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (current && m_pages[i]->GetSafeHwnd() == current)
            return static_cast<int>(i);
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    CPropertyPage* page = GetPage(nPage);
    if (!page)
        return FALSE;
    // Without a window the choice is only remembered, for CreateSheet to use as the start page.
    if (!m_hWnd) {
        m_nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (nPage == GetActiveIndex())
        return page->OnSetActive();
    return static_cast<BOOL>(::SendMessageA(m_hWnd, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0));
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    if (!m_hWnd)
        return nullptr;
    return zvfw::ControlFromHandle<CTabCtrl>(
        reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0)));
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT nStyle) {
    m_strCaption = lpszText;
    if (m_hWnd)
        ::SendMessageA(m_hWnd, PSM_SETTITLEA, nStyle, reinterpret_cast<LPARAM>(lpszText));
}

// Posted, so that a call made while the page handles PSN_SETACTIVE takes effect after that
// notification is done.
void CPropertySheet::SetWizardButtons(DWORD dwFlags) {
    ::PostMessageA(m_hWnd, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(dwFlags));
}

void CPropertySheet::SetFinishText(LPCSTR lpszText) {
    ::SendMessageA(m_hWnd, PSM_SETFINISHTEXTA, 0, reinterpret_cast<LPARAM>(lpszText));
}

BOOL CPropertySheet::CreateSheet(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle) {
    std::vector<HPROPSHEETPAGE> handles;
    for (CPropertyPage* page : m_pages)
        if (HPROPSHEETPAGE handle = ::CreatePropertySheetPageA(&page->m_psp))
            handles.push_back(handle);
    // Modal sheets are modeless to the system too: PropertySheetA returns at once and DoModal runs
    // the loop.
    m_psh.dwFlags |= PSH_MODELESS;
    if (!m_bModal)
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.hwndParent = hWndParent;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = static_cast<UINT>(handles.size());
    // A start page out of range falls back to the first: 5 with three handles gives 0.
    m_psh.nStartPage = m_nStartPage < handles.size() ? m_nStartPage : 0;
    m_psh.phpage = handles.data();
    m_dwCreateStyle = dwStyle;
    m_dwCreateExStyle = dwExStyle;
    t_sheetBeingCreated = this;
    ::PropertySheetA(&m_psh);
    // Covers a sheet that failed before PSCB_INITIALIZED, where the callback did not clear it.
    t_sheetBeingCreated = nullptr;
    // The array is a local vector and ends with this call.
    m_psh.phpage = nullptr;
    // The callback sets m_hWnd when it attaches the window, so this is the test for success.
    if (!m_hWnd)
        return FALSE;
    // Without the multi-line style the tabs stay in one row.
    if (!m_bStacked)
        if (HWND tabs = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0)))
            ::SetWindowLongPtrA(tabs, GWL_STYLE, ::GetWindowLongPtrA(tabs, GWL_STYLE) & ~TCS_MULTILINE);
    return TRUE;
}

// A sheet inside another window has no buttons of its own.
void CPropertySheet::HideButtons() {
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
        if (HWND button = ::GetDlgItem(m_hWnd, id))
            ::ShowWindow(button, SW_HIDE);
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    if (dwStyle == static_cast<DWORD>(-1))
        dwStyle = DS_MODALFRAME | DS_3DLOOK | DS_CONTEXTHELP | DS_SETFONT | WS_POPUP | WS_VISIBLE |
                  WS_CAPTION | WS_SYSMENU;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    // The template holds font data, which is read only with DS_SETFONT. The flag also makes the
    // style nonzero, so the callback writes it even when the caller passed 0.
    if (!CreateSheet(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr, dwStyle | DS_SETFONT, dwExStyle))
        return FALSE;
    // As a child, the sheet needs WS_EX_CONTROLPARENT for the Tab key to move from the parent
    // dialog into its controls.
    if (dwStyle & WS_CHILD) {
        ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE,
                            ::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        HideButtons();
        ReclaimButtonRoom();
    }
    return TRUE;
}

// The sheet ends below its tabs, with the margin it keeps on their left.
void CPropertySheet::ReclaimButtonRoom() {
    HWND tabs = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
    if (!tabs)
        return;
    CRect tabRect;
    ::GetWindowRect(tabs, &tabRect);
    ScreenToClient(&tabRect);
    CRect client;
    GetClientRect(&client);
    // With tabs at left 7 and bottom 200 in a client area 240 high, the height needed is 207, so
    // the window loses 33. If nothing would be saved, the size stays.
    const int height = tabRect.bottom + tabRect.left;
    if (height >= client.Height())
        return;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - (client.Height() - height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CPropertySheet::DoModal() {
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
    // A child window cannot own a pop-up, so the search climbs to the top-level window, which is
    // also the one to disable.
    while (owner && (::GetWindowLongPtrA(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    // Remembered so that an owner that was already disabled is not enabled at the end.
    const BOOL disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    m_bModal = TRUE;
    m_bEndModal = FALSE;
    // The result unless a page accepts or EndDialog sets another, so Cancel needs no code of its
    // own.
    m_nModalResult = IDCANCEL;
    if (CreateSheet(owner, 0, 0)) {
        MSG msg{};
        // The sheet has no current page once its OK, Cancel or Finish button closed it.
        while (!m_bEndModal && ::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) &&
               ::GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (!WalkPreTranslateTree(m_hWnd, &msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        // WM_QUIT ended this loop but was meant for the whole thread: it is posted again for the
        // outer loop.
        if (msg.message == WM_QUIT)
            ::PostQuitMessage(static_cast<int>(msg.wParam));
    } else {
        m_nModalResult = -1;
    }
    // Enabled before the sheet is destroyed, since the system cannot activate a disabled owner and
    // would pick another window.
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    if (m_hWnd)
        DestroyWindow();
    m_bModal = FALSE;
    return m_nModalResult;
}

// Ignored once EndDialog has run, so the result given there stands.
void CPropertySheet::PageApplied(int nResult) {
    if (m_bModal && !m_bEndModal)
        m_nModalResult = nResult;
}

// The loop may be waiting in GetMessage; the empty message wakes it to see m_bEndModal.
void CPropertySheet::EndDialog(int nEndID) {
    m_nModalResult = nEndID;
    m_bEndModal = TRUE;
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

// The sheet handles its keyboard keys here. TRUE means the message was already dispatched and must
// not be dispatched again.
BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    return static_cast<BOOL>(::SendMessageA(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
}
