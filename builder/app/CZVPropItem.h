// A project-tree item over one item of an open resource file: the base of the widget model,
// which reads and writes its item through the store.
#pragma once

#include "CProjTreeItem.h"

class stobject;

class CZVPropItem : public CProjTreeItem {
public:
    // The item's tag and sign are read once, here; a null node has neither.
    explicit CZVPropItem(stobject* node);

    // A container's children; a value item has none.
    int GetChildCount() override;

    stobject* GetNode() const { return m_pNode; }
    int GetItemTag() const { return m_nItemTag; }
    int GetItemSign() const { return m_nItemSign; }

protected:
    stobject* m_pNode;
    int m_nItemTag = 0;
    int m_nItemSign = 0;
};
