// The views of an anchor, which names its list for reuse, and of a reference to such a list.
// Both leave the file only through the store, which keeps every anchor and reference listed.
#pragma once

#include "CEventItem.h"

class CNamedActionItem : public CEventItem {
public:
    const char* GetText() override { return m_strName.c_str(); }
    int GetChildCount() override { return 0; }

protected:
    CNamedActionItem(stobject* node, bool movable);
    // Takes the view out of its parent, has the store delete the item, and destroys the view.
    void DeleteThroughStore(void (*storeDelete)(stobject*));

private:
    std::string m_strName;
};

class CAnchor : public CNamedActionItem {
public:
    explicit CAnchor(stobject* node) : CNamedActionItem(node, false) {}
    // Every reference to the anchor goes with it, and the anchor kind behind it.
    bool Delete() override;
};

class CReference : public CNamedActionItem {
public:
    explicit CReference(stobject* node) : CNamedActionItem(node, true) {}
    bool Delete() override;
};
