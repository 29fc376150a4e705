// The property sheet's page of the procedures called when the selected button is pressed.
#include "CActionsPropPage.h"

#include "ActionPagesIds.h"
#include "PropertyIds.h"
IMPLEMENT_DYNCREATE(CActionsPropPage, CActionTreePage)

CActionsPropPage::CActionsPropPage() : CActionTreePage(IDD_ACTIONS_PAGE) {
    AddTree(m_tree, IDC_ACTION_TREE, 'P');
    m_tree.SetAcceptsActions(true);
}

void CActionsPropPage::LoadProperties() {
    m_tree.LoadFromNode(ItemAt(SelectedWidgetNode(), {zvid::Action}));
}
