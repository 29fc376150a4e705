// The property sheet's page of the procedures called after the form is first shown on the screen.
#include "CFirstShowPropPage.h"

#include "ActionPagesIds.h"
#include "PropertyIds.h"
IMPLEMENT_DYNCREATE(CFirstShowPropPage, CActionTreePage)

CFirstShowPropPage::CFirstShowPropPage() : CActionTreePage(IDD_FIRST_SHOW_PAGE) {
    AddTree(m_tree, IDC_FIRST_SHOW_TREE, 'P');
    m_tree.SetAcceptsActions(true);
}

void CFirstShowPropPage::LoadProperties() {
    m_tree.LoadFromNode(ItemAt(GetEditedNode(), {zvid::Actions, zvid::General, zvid::OnEnter}));
}
