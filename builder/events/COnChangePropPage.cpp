// The property sheet's page of the procedures called when the selected editable widget changes its value.
#include "COnChangePropPage.h"

#include "ActionPagesIds.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

IMPLEMENT_DYNCREATE(COnChangePropPage, CActionTreePage)

COnChangePropPage::COnChangePropPage() : CActionTreePage(IDD_ONCHANGE_PAGE) {
    AddTree(m_tree, IDC_ONCHANGE_TREE, 'P');
    m_tree.SetAcceptsActions(true);
}

void COnChangePropPage::LoadProperties() {
    // The list is made on first use, under the general events the widget always has.
    stobject* general = ItemAt(SelectedWidgetNode(), {zvid::Actions, zvid::General});
    stobject* list = ItemAt(general, {zvid::OnChange});
    if (general && !list)
        m_tree.LoadForFirstUse(
            [general] { return zvf_add_property(general, zvid::OrderedTag, zvid::OnChange, nullptr); });
    else
        m_tree.LoadFromNode(list);
}
