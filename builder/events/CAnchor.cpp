/*
 * Removes the views of anchors and references together with their items; an anchor reports true
 * because its deletion can also take references out of other lists.
 */
#include "CAnchor.h"

#include "zvfileio/zvfileio.h"

CNamedActionItem::CNamedActionItem(stobject* node, bool movable)
    : CEventItem(node, movable), m_strName(KeepText(zvf_get_prop_str(node))) {}

void CNamedActionItem::DeleteThroughStore(void (*storeDelete)(stobject*)) {
    if (GetParent())
        GetParent()->RemoveChild(this);
    storeDelete(GetNode());
    delete this;
}

bool CAnchor::Delete() {
    DeleteThroughStore(zvf_delete_anchor);
    return true;
}

bool CReference::Delete() {
    DeleteThroughStore(zvf_delete_reference);
    return false;
}
