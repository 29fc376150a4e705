// Dialog boxes: creation with the object attached before the first message, the modal loop, and
// the exchange of the controls' data.
#include "CDialog.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "ModalPlacement.h"

#include <commctrl.h>

#include <cstring>
#include <string>

// Creates dialog boxes from a named resource or a template in memory, runs them modeless or modal,
// and exchanges their data. Both ways go through CreateIndirect, during which AfxDlgProc receives
// WM_INITDIALOG, finds the attached object, fills its lists from the resource and calls
// OnInitDialog. DoModal also creates a modeless window, but disables the owner and pumps messages
// until EndDialog sets m_bEndModal. UpdateData wraps DoDataExchange and turns a refused value into
// FALSE, which keeps OnOK from closing the dialog.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (!dialog)
        return TRUE;
    // The initial list contents are found by template name, so a template given in memory skips
    // them. They load before OnInitDialog, whose exchange may select one of the added items.
    if (!dialog->m_lpDialogTemplate)
        dialog->ExecuteDlgInit(dialog->m_lpszTemplateName);
    const zvfw::ModalPlacement placement(hWnd);
    const BOOL result = dialog->OnInitDialog();
    if (dialog->m_bModal)
        placement.CentreUnlessMoved();
    // TRUE lets the dialog manager set the focus to the first control; a handler that sets the
    // focus itself returns FALSE.
    return result;
}

namespace {
const UINT kOldListBoxAddString = 0x0401;
const UINT kOldComboBoxAddString = 0x0403;
const WORD kInitialDataType = 240;

// Gives today's number for the two add-string messages, in the old or the present numbering, and 0
// for others, which ExecuteDlgInit then skips.
UINT CurrentMessage(UINT message) {
    switch (message) {
    case kOldListBoxAddString:
    case LB_ADDSTRING:
        return LB_ADDSTRING;
    case kOldComboBoxAddString:
    case CB_ADDSTRING:
        return CB_ADDSTRING;
    default:
        return 0;
    }
}
} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_lpszTemplateName(lpszTemplateName) {}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd) {
    // Only the pointer is kept, so the template must stay in memory until DoModal has run.
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr;
}

LPCDLGTEMPLATEA CDialog::FindTemplate() const {
    // A template in memory takes precedence over the name. A resource found by name needs no
    // freeing, as it stays valid while its module is loaded.
    if (m_lpDialogTemplate)
        return m_lpDialogTemplate;
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = m_lpszTemplateName ? ::FindResourceA(module, m_lpszTemplateName, RT_DIALOG) : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    return loaded ? static_cast<LPCDLGTEMPLATEA>(::LockResource(loaded)) : nullptr;
}

HWND CDialog::ModalOwner() const {
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
    // Climbs out of child windows, because disabling just a child would leave the rest of its
    // top-level window usable.
    while (owner && (::GetWindowLongPtrA(owner, GWL_STYLE) & WS_CHILD))
        owner = ::GetParent(owner);
    return owner;
}

BOOL CDialog::ExecuteDlgInit(LPCSTR lpszResourceName) {
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = lpszResourceName
                      ? ::FindResourceA(module, lpszResourceName, MAKEINTRESOURCEA(kInitialDataType))
                      : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    // A dialog without such a resource has nothing to fill, which counts as success.
    if (!loaded)
        return TRUE;
    return ExecuteDlgInit(::LockResource(loaded), ::SizeofResource(module, found));
}

// Each record is a WORD control id, a WORD message, a DWORD length and that many bytes of text; an
// id of 0 ends the list. With an 8-byte header, a record with 5 bytes of text takes 13 bytes.
BOOL CDialog::ExecuteDlgInit(const void* lpResource, DWORD dwSize) {
    const BYTE* at = static_cast<const BYTE*>(lpResource);
    const BYTE* end = at + dwSize;
    const size_t header = 2 * sizeof(WORD) + sizeof(DWORD);
    while (static_cast<size_t>(end - at) >= sizeof(WORD)) {
        WORD id = 0;
        // Copied bytewise because a text of odd length leaves the next record unaligned.
        std::memcpy(&id, at, sizeof(id));
        if (id == 0)
            return TRUE;
        if (static_cast<size_t>(end - at) < header)
            return FALSE;
        WORD message = 0;
        DWORD length = 0;
        std::memcpy(&message, at + 2, sizeof(message));
        std::memcpy(&length, at + 4, sizeof(length));
        at += header;
        // Compared with the bytes left, so a length running past the resource stops the walk
        // before any text is read.
        if (length > static_cast<size_t>(end - at))
            return FALSE;
        // Ends at the first null within length, or at length if there is none; the string then
        // adds the terminator the control needs.
        const std::string text(reinterpret_cast<const char*>(at),
                               ::strnlen(reinterpret_cast<const char*>(at), length));
        at += length;
        if (const UINT current = CurrentMessage(message))
            ::SendDlgItemMessageA(m_hWnd, id, current, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    // Clears a template left by InitModalIndirect, so that FindTemplate uses the new name.
    m_lpDialogTemplate = nullptr;
    return CreateIndirect(FindTemplate(), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd) {
    if (!lpDialogTemplate)
        return FALSE;
    // A null parent keeps the one already set.
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    // Templates may hold common controls, whose classes exist only once asked for.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    HWND parent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    HWND created = nullptr;
    {
        // WM_INITDIALOG is sent inside the creation call, so the scope must surround it, and
        // OnInitDialog has already run when the call returns.
        CreationScope scope(this);
        created =
            ::CreateDialogIndirectParamA(AfxGetInstanceHandle(), lpDialogTemplate, parent, &AfxDlgProc, 0);
    }
    return created != nullptr;
}

INT_PTR CDialog::DoModal() {
    LPCDLGTEMPLATEA dialogTemplate = FindTemplate();
    if (!dialogTemplate)
        return -1;
    HWND owner = ModalOwner();
    // An owner that was already disabled, as by another modal dialog, is left alone and so is not
    // enabled at the end.
    const BOOL disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    // Set before creation because OnInitDialog may already call EndDialog; the dialog is then
    // neither shown nor given a loop. The result stays -1 if creation fails.
    m_bModal = TRUE;
    m_bEndModal = FALSE;
    m_nModalResult = -1;
    CWnd* savedParent = m_pParentWnd;
    m_pParentWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    if (CreateIndirect(dialogTemplate) && !m_bEndModal) {
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        MSG msg;
        while (!m_bEndModal && ::GetMessageA(&msg, nullptr, 0, 0) > 0) {
            if (!WalkPreTranslateTree(m_hWnd, &msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        // This loop has consumed the WM_QUIT that ended it, so it is posted again for the loop
        // outside to end as well.
        if (!m_bEndModal)
            ::PostQuitMessage(static_cast<int>(msg.wParam));
    }
    // The owner is enabled again before the dialog goes, so activation returns to it.
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    if (m_hWnd)
        DestroyWindow();
    m_bModal = FALSE;
    // Puts back the parent the caller chose, so that a later DoModal works out its owner afresh.
    m_pParentWnd = savedParent;
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    if (m_bModal) {
        // Only marks the end; DoModal destroys the window. The empty message wakes GetMessage,
        // which would otherwise wait for the next input before the flag is tested.
        m_bEndModal = TRUE;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
        return;
    }
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // Gives the dialog its keyboard handling: Tab and arrows move between controls, Enter and Esc
    // become button commands.
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

// Catches just the refusal thrown by Fail; other exceptions pass on to the caller.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
    // Fills the controls from the variables, so an override should set its variables before
    // calling this base version.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    // Reads no controls, so the variables keep the values they had.
    EndDialog(IDCANCEL);
}

// Unlike a plain SetFocus, WM_NEXTDLGCTL also updates the default button; TRUE says that wParam is
// a window handle.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl)
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), TRUE);
}

int CDialog::GetDlgItemText(int nID, CString& rString) const {
    CWnd* item = GetDlgItem(nID);
    // Emptied first, so that a missing control gives an empty string and 0.
    rString.Empty();
    if (item)
        item->GetWindowText(rString);
    return rString.GetLength();
}
