// The store item behind a project-tree item.
#include "CZVPropItem.h"

#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

CZVPropItem::CZVPropItem(stobject* node) : m_pNode(node) {
    if (!node)
        return;
    m_nItemTag = zvf_get_item_tag(node);
    m_nItemSign = zvf_get_item_sign(node);
}

int CZVPropItem::GetChildCount() {
    // Only the two container tags have children to count; a null node is sorted out first, before
    // the store is asked.
    if (!m_pNode || (m_nItemTag != zvid::OrderedTag && m_nItemTag != zvid::SortedTag))
        return 0;
    return zvf_get_children_count(m_pNode);
}
