// The Menu page: every edit goes into the selected entry's item at once and the menu editor then
// shows it.
#include "CMenuPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CDataItem.h"
#include "CFormEditWnd.h"
#include "CMenuBar.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

// Edits the one menu entry that is selected in the form's menu bar. The entry is looked up anew
// through the form window whenever it is needed, so this page keeps no pointer to the CDataItem
// itself. LoadProperties points the three trees and the text edit at the entry's nodes, or at
// nothing, and sets the type list. Changes of text and type then mark the document and ask the
// menu bar to update the entry.
IMPLEMENT_DYNCREATE(CMenuPropPage, CActionTreePage)

namespace {

constexpr int kTextPath[] = {Title, 0};
constexpr const char* kTypes[] = {"Normal", "Popup (with submenu)", "Separator"};
// Runs parallel to kTypes: the position of a name is the position of its flag. TypeOf must return
// the same positions.
constexpr int kTypeFlags[] = {0, CDataItem::kPopup, CDataItem::kSeparator};
constexpr int kTypeMask = CDataItem::kPopup | CDataItem::kSeparator;

int TypeOf(int flags) {
    // The separator bit wins, so an entry with both bits set is shown as type 2.
    if (flags & CDataItem::kSeparator)
        return 2;
    return (flags & CDataItem::kPopup) ? 1 : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CMenuPropPage, CActionTreePage)
ON_EN_CHANGE(IDC_MENU_TEXT, &CMenuPropPage::OnTextChanged)
ON_CBN_SELCHANGE(IDC_MENU_TYPE, &CMenuPropPage::OnTypeChanged)
END_MESSAGE_MAP()

CMenuPropPage::CMenuPropPage() : CActionTreePage(IDD_MENU_PAGE) {
    AddTree(m_action, IDC_MENU_ACTION_TREE, 'P');
    AddTree(m_enabled, IDC_MENU_ENABLED_TREE, 'B');
    AddTree(m_checked, IDC_MENU_CHECKED_TREE, 'B');
    m_action.SetAcceptsActions(true);
    m_enabled.SetNoProcedures(true);
    m_checked.SetNoProcedures(true);
    m_text.Bind(1, StringTag, kTextPath);
}

BOOL CMenuPropPage::OnInitDialog() {
    CActionTreePage::OnInitDialog();
    for (const char* type : kTypes)
        ::SendDlgItemMessageA(m_hWnd, IDC_MENU_TYPE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type));
    return TRUE;
}

void CMenuPropPage::DoDataExchange(CDataExchange* pDX) {
    CActionTreePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MENU_TEXT, m_text);
    DDX_CBIndex(pDX, IDC_MENU_TYPE, m_nType);
}

CMenuBar* CMenuPropPage::MenuBar() const {
    CFormEditWnd* window = GetFormWindow();
    // No form window means no menu bar, and SelectedEntry passes the null on, so callers have a
    // single result to test.
    return window ? window->GetMenuBar() : nullptr;
}

CDataItem* CMenuPropPage::SelectedEntry() const {
    CMenuBar* menu = MenuBar();
    return menu ? menu->GetSelectedItem() : nullptr;
}

void CMenuPropPage::ShowEntryControls(bool entry) {
    // Without an entry the trees and the text edit stay visible but disabled, whereas the type
    // list is hidden and the IDC_MENU_NO_ENTRY control shown instead.
    for (CWnd* control : {static_cast<CWnd*>(&m_action), static_cast<CWnd*>(&m_enabled),
                          static_cast<CWnd*>(&m_checked), static_cast<CWnd*>(&m_text)})
        control->EnableWindow(entry);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_MENU_TYPE), entry ? SW_SHOW : SW_HIDE);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_MENU_NO_ENTRY), entry ? SW_HIDE : SW_SHOW);
}

void CMenuPropPage::LoadProperties() {
    CDataItem* entry = SelectedEntry();
    ShowEntryControls(entry != nullptr);
    stobject* item = entry ? entry->GetItem() : nullptr;
    // Without an entry the controls let go of the one they showed, which may be gone.
    m_action.LoadFromNode(item ? zvf_get_prop(item, Actions) : nullptr);
    m_enabled.LoadFromNode(item ? zvf_get_prop(item, IsEnabled) : nullptr);
    m_checked.LoadFromNode(item ? zvf_get_prop(item, IsChecked) : nullptr);
    m_text.SetNode(item);
    // Without an entry the index is -1, which leaves the type list empty and makes OnTypeChanged
    // return early.
    m_nType = entry ? TypeOf(entry->GetFlags()) : -1;
}

void CMenuPropPage::OnTextChanged() {
    // EN_CHANGE arrives while the user types and also when code sets the text, so a false result
    // from OnChange ends here before the document is marked.
    if (!m_text.OnChange())
        return;
    MarkModified();
    if (CMenuBar* menu = MenuBar())
        menu->UpdateSelectedEntry();
}

void CMenuPropPage::OnTypeChanged() {
    UpdateData(TRUE);
    CDataItem* entry = SelectedEntry();
    if (!entry || m_nType < 0 || m_nType > 2)
        return;
    // Clears both type bits before setting the chosen one and keeps the entry's other flags. Going
    // from pop-up to separator leaves kSeparator alone; "Normal" adds 0, so neither bit remains.
    entry->SetFlags((entry->GetFlags() & ~kTypeMask) | kTypeFlags[m_nType]);
    MarkModified();
    // MenuBar needs no test here, since SelectedEntry can return an entry only through a menu bar.
    MenuBar()->UpdateSelectedEntry();
}
