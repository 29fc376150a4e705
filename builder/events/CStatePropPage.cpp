// The property sheet's page of the state of the selected widget.
#include "CStatePropPage.h"

#include "ActionPagesIds.h"
#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CWidgetSelection.h"
#include "PropertyIds.h"

using namespace zvid;

IMPLEMENT_DYNCREATE(CStatePropPage, CActionTreePage)

BEGIN_MESSAGE_MAP(CStatePropPage, CActionTreePage)
ON_BN_CLICKED(IDC_AUTO_UPDATE, &CStatePropPage::OnAutoUpdate)
END_MESSAGE_MAP()

CStatePropPage::CStatePropPage() : CActionTreePage(IDD_STATE_PAGE) {
    // Both trees hold conditions, the kind 'B' passed to AddTree below, so they get the same
    // settings.
    for (CEventTreeCtrl* tree : {&m_visible, &m_enabled}) {
        tree->SetNoProcedures(true);
        tree->SetBooleanOutsideEvents(true);
    }
    AddTree(m_visible, IDC_VISIBLE_TREE, 'B');
    AddTree(m_enabled, IDC_ENABLED_TREE, 'B');
}

void CStatePropPage::DoDataExchange(CDataExchange* pDX) {
    CActionTreePage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_AUTO_UPDATE, m_bAutoUpdate);
}

// Shows the values of one widget. A list that the widget does not have reaches its tree as null,
// and a missing AutoUpdate property reads as 1, so the switch is then on.
void CStatePropPage::LoadProperties() {
    stobject* widget = SelectedWidgetNode();
    m_visible.LoadFromNode(ItemAt(widget, {Actions, State, IsVisible}));
    m_enabled.LoadFromNode(ItemAt(widget, {Actions, State, IsEnabled}));
    m_bAutoUpdate = GetPropBoolDef(ItemAt(widget, {Properties, Window, AutoUpdate}), 1);
}

void CStatePropPage::OnAutoUpdate() {
    // Brings the clicked state into m_bAutoUpdate, which has to happen before the value is written
    // below.
    UpdateData(TRUE);
    CWidgetSelection* selection = GetSelection();
    if (!selection)
        return;
    // Writes to the whole selection, although the page displays one widget's values.
    selection->SetBoolOnAll(m_bAutoUpdate, Properties, Window, AutoUpdate);
    MarkModified();
}
