// The anchor and reference dialogs.
#include "CSetAnchorDialog.h"

#include "ActionTreeMenuIds.h"
#include "CResourceProject.h"
#include "ResourceProjectManager.h"
#include "zvfileio/zvfileio.h"

#include <string>

namespace {

// Null when there is no project manager or no current project; the reference dialog then opens
// with an empty list.
zvbase* CurrentBase() {
    CResourceProject* project =
        g_pResourceProjectManager ? g_pResourceProjectManager->GetCurrentProject() : nullptr;
    return project ? project->GetBase() : nullptr;
}

} // namespace

CSetAnchorDialog::CSetAnchorDialog(CWnd* parent) : CDialog(IDD_SET_ANCHOR, parent) {}

void CSetAnchorDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ANCHOR_NAME, m_strName);
}

CSetReferenceDialog::CSetReferenceDialog(CWnd* parent) : CDialog(IDD_SET_REFERENCE, parent) {}

BOOL CSetReferenceDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (zvbase* base = CurrentBase()) {
        const int count = zvf_get_anchors_count(base);
        // Anchor positions run from 1 up to and including the count.
        for (int pos = 1; pos <= count; ++pos)
            if (stobject* anchor = zvf_get_anchor_handle(base, pos))
                ::SendDlgItemMessageA(m_hWnd, IDC_ANCHOR_LIST, LB_ADDSTRING, 0,
                                      reinterpret_cast<LPARAM>(zvf_get_prop_str(anchor)));
    }
    return TRUE;
}

void CSetReferenceDialog::OnOK() {
    const LRESULT selected = ::SendDlgItemMessageA(m_hWnd, IDC_ANCHOR_LIST, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL answers LB_ERR, which is -1, when nothing is selected.
    if (selected < 0) {
        AfxMessageBox("You should select an anchor.");
        return;
    }
    // The name is read back from the list box because a row number need not match an anchor
    // position: anchors without a handle are skipped when filling.
    const LRESULT length = ::SendDlgItemMessageA(m_hWnd, IDC_ANCHOR_LIST, LB_GETTEXTLEN, selected, 0);
    // The length leaves out the closing null, so a name of 5 characters needs 6 bytes; an error
    // length of -1 counts as 0 and leaves one byte.
    std::string name(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    ::SendDlgItemMessageA(m_hWnd, IDC_ANCHOR_LIST, LB_GETTEXT, selected,
                          reinterpret_cast<LPARAM>(name.data()));
    m_strName = name.c_str();
    CDialog::OnOK();
}
