// The ListView page.
#include "CListViewPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CWidgetSelection.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

using namespace zvid;

// Edits list views through three kinds of control that save in different ways. The two trees are
// loaded from the action nodes, the two drop edits are bound to property paths and handled when
// they lose focus, and the combo box is written here as soon as an entry is picked. The
// constructor makes the bindings before any window exists, OnInitDialog fills the combo box, and
// LoadProperties brings all of them in line with the current selection.
IMPLEMENT_DYNCREATE(CListViewPropPage, CActionTreePage)

namespace {

constexpr int kSelectedIndexPath[] = {Properties, ListViewGroup, Selection, 0};
constexpr int kSelectedItemPath[] = {Properties, ListViewGroup, SelectedItem, 0};
constexpr const char* kUpdateModes[] = {"All widget", "One item"};

} // namespace

BEGIN_MESSAGE_MAP(CListViewPropPage, CActionTreePage)
ON_CBN_SELCHANGE(IDC_LISTVIEW_UPDATE, &CListViewPropPage::OnUpdateMode)
ON_EN_KILLFOCUS(IDC_LISTVIEW_SELECTED_ITEM, &CListViewPropPage::OnSelectedItemChanged)
ON_EN_KILLFOCUS(IDC_LISTVIEW_SELECTED_INDEX, &CListViewPropPage::OnSelectedIndexChanged)
END_MESSAGE_MAP()

CListViewPropPage::CListViewPropPage() : CActionTreePage(IDD_LISTVIEW_PAGE) {
    AddTree(m_click, IDC_LISTVIEW_CLICK_TREE, 'P');
    AddTree(m_doubleClick, IDC_LISTVIEW_DOUBLE_CLICK_TREE, 'P');
    m_click.SetAcceptsActions(true);
    m_doubleClick.SetAcceptsActions(true);
    m_selectedIndex.Bind(1, IntegerTag, kSelectedIndexPath);
    m_selectedItem.Bind(1, IntegerTag, kSelectedItemPath);
}

BOOL CListViewPropPage::OnInitDialog() {
    CActionTreePage::OnInitDialog();
    // The entries go in by array order because the combo box index is itself the stored mode: 0 is
    // "All widget" and 1 is "One item". Reordering the names would change the meaning of saved
    // values.
    for (const char* mode : kUpdateModes)
        ::SendDlgItemMessageA(m_hWnd, IDC_LISTVIEW_UPDATE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(mode));
    return TRUE;
}

void CListViewPropPage::DoDataExchange(CDataExchange* pDX) {
    CActionTreePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTVIEW_SELECTED_ITEM, m_selectedItem);
    DDX_Control(pDX, IDC_LISTVIEW_SELECTED_INDEX, m_selectedIndex);
    DDX_CBIndex(pDX, IDC_LISTVIEW_UPDATE, m_nUpdateMode);
}

void CListViewPropPage::LoadProperties() {
    m_selectedItem.Refresh(GetSelection());
    m_selectedIndex.Refresh(GetSelection());
    stobject* node = SelectedWidgetNode();
    m_click.LoadFromNode(ItemAt(node, {Actions, Mouse, OnClick}));
    m_doubleClick.LoadFromNode(ItemAt(node, {Actions, Mouse, OnDoubleClick}));
    if (!node) {
        // An index of -1 leaves the combo box with no entry chosen. The edits and trees were
        // updated before this return, so they do not keep showing the previous widget.
        m_nUpdateMode = -1;
        return;
    }
    // A list view without a mode updates as mode 0 does; the mode is written when chosen.
    m_nUpdateMode = GetPropIntDef(ItemAt(node, {Properties, ListViewGroup, UpdateMode}), 0);
}

void CListViewPropPage::OnUpdateMode() {
    CWidgetSelection* selection = GetSelection();
    // Fetches the new index into m_nUpdateMode; the test below would otherwise see the old one. A
    // combo box without a choice gives -1, and then nothing is written.
    UpdateData(TRUE);
    if (!selection || m_nUpdateMode < 0)
        return;
    selection->SetIntOnAll(m_nUpdateMode, Properties, ListViewGroup, UpdateMode);
    MarkModified();
    // The refresh comes after the write so that the widgets are brought up to date with the new
    // mode.
    selection->RefreshAll();
}

void CListViewPropPage::OnSelectedItemChanged() {
    if (m_selectedItem.OnChange())
        MarkModified();
}

void CListViewPropPage::OnSelectedIndexChanged() {
    if (m_selectedIndex.OnChange())
        MarkModified();
}
