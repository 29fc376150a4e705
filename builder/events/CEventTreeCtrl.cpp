// The event trees: loading, opening, deleting and feature drops.
#include "CEventTreeCtrl.h"

#include "AfxMsgMap.h"
#include "CDragData.h"
#include "CEvent.h"
#include "CJavaAttribute.h"
#include "Utilities.h"

#include <cstring>

namespace {

bool HasTypeName(CJavaAttribute* feature, const char* name) {
    const char* type = feature->GetTypeName();
    return type && std::strcmp(type, name) == 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CEventTreeCtrl, CTreeCtrl)
ON_NOTIFY_REFLECT_EX(TVN_KEYDOWN, &CEventTreeCtrl::OnKeyDown)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGA, &CEventTreeCtrl::OnItemExpanding)
END_MESSAGE_MAP()

CEventTreeCtrl::CEventTreeCtrl() : CDropTarget(1, 0) {}

CEventTreeCtrl::~CEventTreeCtrl() = default;

void CEventTreeCtrl::LoadFromNode(stobject* node) {
    if (m_hWnd)
        DeleteAllItems();
    m_pRoot.reset();
    m_pNode = node;
    if (!node || !m_hWnd)
        return;
    m_pRoot = std::make_unique<CEvent>(node);
    m_pRoot->SetTree(this);
    m_pRoot->SetTreeItem(TVI_ROOT);
    m_pRoot->Expand();
}

CJavaAttribute* CEventTreeCtrl::FeatureOf(CDragData* payload) {
    auto* dragged = dynamic_cast<CAttributeDragData*>(payload);
    return dragged ? dynamic_cast<CJavaAttribute*>(dragged->GetItem()) : nullptr;
}

bool CEventTreeCtrl::CanAccept(CDragData* payload) {
    CJavaAttribute* feature = FeatureOf(payload);
    if (!m_hWnd || !IsWindowEnabled() || !m_pRoot || !feature || feature->IsProcedure())
        return false;
    if (m_nFeatureType == IntegerType)
        return HasTypeName(feature, "INTEGER");
    if (m_nFeatureType == StringType)
        return HasTypeName(feature, "STRING");
    return true;
}

bool CEventTreeCtrl::RefusesFeature(CJavaAttribute* feature) const {
    if (m_nFeatureType == BooleanType && !HasTypeName(feature, "BOOLEAN")) {
        ShowMessage("A BOOLEAN feature type is expected.", "Sorry", MB_OK | MB_ICONEXCLAMATION);
        return true;
    }
    return false;
}

CEventItem* CEventTreeCtrl::AddFeature(CJavaAttribute* feature) {
    if (!m_pRoot || RefusesFeature(feature))
        return nullptr;
    return m_pRoot->AddCallback(feature, false);
}

int CEventTreeCtrl::Drop(int, int, CDragData* payload) {
    CJavaAttribute* feature = FeatureOf(payload);
    return feature && CanAccept(payload) && AddFeature(feature) ? 1 : 0;
}

BOOL CEventTreeCtrl::OnKeyDown(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    const auto* key = reinterpret_cast<NMTVKEYDOWN*>(pNotifyStruct);
    HTREEITEM selected = GetSelectedItem();
    if (key->wVKey != VK_DELETE || !selected || !m_pRoot)
        return FALSE;
    auto* view = reinterpret_cast<CEventItem*>(GetItemData(selected));
    // Lists other than the item's own changed: the tree is shown anew.
    if (view && view != m_pRoot.get() && view->Delete())
        LoadFromNode(m_pNode);
    return FALSE;
}

void CEventTreeCtrl::OnItemExpanding(NMHDR* pNotifyStruct, LRESULT* pResult) {
    const auto* change = reinterpret_cast<NMTREEVIEWA*>(pNotifyStruct);
    if (change->action & TVE_EXPAND)
        if (auto* view = reinterpret_cast<CEventItem*>(change->itemNew.lParam))
            view->Expand();
    *pResult = 0;
}
