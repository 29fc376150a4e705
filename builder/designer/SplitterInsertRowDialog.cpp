/*
 * Lets the user choose splitter positions by typing or with up-down controls. OnNotify passes its
 * dialog's positions to StepSplitterPosition, which finds the one whose up-down sent the
 * notification, steps it and rewrites its edit. Data exchange carries the same value between edit
 * and member, so a typed number reaches the getters only once the dialog's data is saved.
 */
#include "SplitterInsertRowDialog.h"

#include "SplitterInsertRowDialogIds.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr SplitterPosition kRow{IDC_ROW_POSITION, IDC_ROW_SPIN, false};
constexpr SplitterPosition kColumn{IDC_COLUMN_POSITION, IDC_COLUMN_SPIN, true};

} // namespace

// With limits 1 to 5, a vertical step of 1 from 5 gives 6 and is cut to 5. If upper is below
// lower, lower wins.
int SplitterPosition::Stepped(int current, int delta) const {
    const int moved = horizontal ? current - delta : current + delta;
    return std::max(std::min(moved, upper), lower);
}

bool StepSplitterPosition(CDialog& dialog, LPARAM lParam,
                          std::initializer_list<SplitterPosition*> positions) {
    const auto* notice = reinterpret_cast<const NMUPDOWN*>(lParam);
    // Only hdr may be read before this test, as other notifications need not carry an NMUPDOWN.
    if (notice->hdr.code != UDN_DELTAPOS)
        return false;
    for (SplitterPosition* position : positions) {
        if (static_cast<int>(notice->hdr.idFrom) != position->spinId)
            continue;
        BOOL read = FALSE;
        const int shown = static_cast<int>(dialog.GetDlgItemInt(position->editId, &read, TRUE));
        // The step starts from the number in the edit, so one just typed counts; text that is no
        // number falls back to the stored value.
        position->value = position->Stepped(read ? shown : position->value, notice->iDelta);
        dialog.SetDlgItemInt(position->editId, static_cast<UINT>(position->value), TRUE);
        return true;
    }
    return false;
}

SplitterInsertRowDialog::SplitterInsertRowDialog(CWnd* parent)
    : SplitterInsertRowDialog(IDD_SPLITTER_INSERT_ROW, parent, kRow) {}

SplitterInsertRowDialog::SplitterInsertRowDialog(UINT templateId, CWnd* parent,
                                                 const SplitterPosition& position)
    : CDialog(templateId, parent), m_position(position) {}

// Both limits start at 0, so without this call every step lands on 0. A value already held is not
// cut to new limits.
void SplitterInsertRowDialog::SetRange(int lower, int upper) {
    m_position.lower = lower;
    m_position.upper = upper;
}

void SplitterInsertRowDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_position.editId, m_position.value);
}

// The dialog moves the value itself, so the up-down keeps no position of its own.
BOOL SplitterInsertRowDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (!StepSplitterPosition(*this, lParam, {&m_position}))
        return CDialog::OnNotify(wParam, lParam, pResult);
    *pResult = 1;
    return TRUE;
}

SplitterInsertColumnDialog::SplitterInsertColumnDialog(CWnd* parent)
    : SplitterInsertRowDialog(IDD_SPLITTER_INSERT_COLUMN, parent, kColumn) {}

SplitterInsertPaneDialog::SplitterInsertPaneDialog(CWnd* parent)
    : CDialog(IDD_SPLITTER_INSERT_PANE, parent), m_row(kRow), m_column(kColumn) {}

void SplitterInsertPaneDialog::SetRowRange(int lower, int upper) {
    m_row.lower = lower;
    m_row.upper = upper;
}

void SplitterInsertPaneDialog::SetColumnRange(int lower, int upper) {
    m_column.lower = lower;
    m_column.upper = upper;
}

BOOL SplitterInsertPaneDialog::OnInitDialog() {
    m_tabs.SubclassDlgItem(IDC_PANE_TABS, this);
    return CDialog::OnInitDialog();
}

void SplitterInsertPaneDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_row.editId, m_row.value);
    DDX_Text(pDX, m_column.editId, m_column.value);
}

BOOL SplitterInsertPaneDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // One notification moves the row or the column, not both, since the search ends at the first
    // match.
    if (!StepSplitterPosition(*this, lParam, {&m_row, &m_column}))
        return CDialog::OnNotify(wParam, lParam, pResult);
    *pResult = 1;
    return TRUE;
}
