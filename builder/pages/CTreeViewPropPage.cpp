// The TreeView page.
#include "CTreeViewPropPage.h"

#include "CDataExchange.h"
#include "EditPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

// Shows the initially selected item and two action trees of the first selected tree view. The edit
// is tied to its property by a path, while LoadProperties fills both trees from the same widget
// node.
IMPLEMENT_DYNCREATE(CTreeViewPropPage, CStyleActionPage)

using namespace zvid;

namespace {
constexpr int kSelectedItemPath[] = {Properties, TreeViewGroup, SelectedItem, 0};
} // namespace

CTreeViewPropPage::CTreeViewPropPage() : CStyleActionPage(IDD_TREEVIEW_PAGE) {
    AddDropEdit(m_selectedItem, IDC_SELECTED_TREE_ITEM, kSelectedItemPath);
    AddTree(m_clickTree, IDC_ITEM_CLICK_TREE, 'P');
    AddTree(m_doubleClickTree, IDC_ITEM_DOUBLE_CLICK_TREE, 'P');
    m_clickTree.SetAcceptsActions(true);
    m_doubleClickTree.SetAcceptsActions(true);
}

void CTreeViewPropPage::DoDataExchange(CDataExchange* pDX) {
    CStyleActionPage::DoDataExchange(pDX);
    // The check box state lives in m_nUseBitmaps only; LoadProperties does not set it from the
    // widget.
    DDX_Check(pDX, IDC_USE_BITMAPS, m_nUseBitmaps);
}

void CTreeViewPropPage::LoadProperties() {
    CStyleActionPage::LoadProperties();
    stobject* node = SelectedWidgetNode();
    // Both trees read from the Mouse group and differ only in the event id.
    m_clickTree.LoadFromNode(ItemAt(node, {Actions, Mouse, OnClick}));
    m_doubleClickTree.LoadFromNode(ItemAt(node, {Actions, Mouse, OnDoubleClick}));
}
