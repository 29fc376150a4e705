// The property sheet's page of the arguments of the function bound to the selected widget.
#include "CParamsPropPage.h"

#include "ActionPagesIds.h"
#include "PropertyIds.h"
IMPLEMENT_DYNCREATE(CParamsPropPage, CActionTreePage)

CParamsPropPage::CParamsPropPage() : CActionTreePage(IDD_PARAMS_PAGE) {
    AddTree(m_tree, IDC_PARAMS_TREE, 'P');
}

void CParamsPropPage::LoadProperties() {
    m_tree.LoadFromNode(ItemAt(SelectedWidgetNode(), {zvid::Action}));
}
