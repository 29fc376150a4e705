// The property sheet's page of the action programs of the events of a widget or of the form, every category
// in one tree.
#include "CEventPropPage.h"

#include "ActionPagesIds.h"
#include "PropertyIds.h"
IMPLEMENT_DYNCREATE(CEventPropPage, CActionTreePage)

CEventPropPage::CEventPropPage() : CActionTreePage(IDD_EVENTS_PAGE) {
    AddTree(m_tree, IDC_EVENTS_TREE, 'P');
    m_tree.SetAcceptsActions(true);
    m_tree.SetBooleanOutsideEvents(true);
}

void CEventPropPage::LoadProperties() {
    m_tree.LoadFromNode(ItemAt(GetEditedNode(), {zvid::Actions}));
}
