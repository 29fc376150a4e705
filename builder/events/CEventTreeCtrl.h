// A tree control that shows the program or expression under a node (an action list, a condition,
// a binding) through the event item views, and takes class features dropped on it. The switches
// of a binding tree restrict what it takes to BOOLEAN, INTEGER or STRING features.
#pragma once

#include "CDropTarget.h"
#include "CTreeCtrl.h"

#include <memory>

class CEvent;
class CEventItem;
class CJavaAttribute;
class stobject;

class CEventTreeCtrl : public CTreeCtrl, public CDropTarget {
public:
    CEventTreeCtrl();
    ~CEventTreeCtrl() override;

    enum FeatureType { AnyType, BooleanType, IntegerType, StringType };
    void SetFeatureType(FeatureType type) { m_nFeatureType = type; }
    FeatureType GetFeatureType() const { return m_nFeatureType; }

    // Empties the tree and shows the node's children at its top level; null leaves it empty.
    virtual void LoadFromNode(stobject* node);
    stobject* GetNode() const { return m_pNode; }
    CEvent* GetRootView() const { return m_pRoot.get(); }
    bool IsEmpty() const { return GetRootItem() == nullptr; }

    HWND GetHwnd() const override { return m_hWnd; }
    bool CanAccept(CDragData* payload) override;
    int Drop(int x, int y, CDragData* payload) override;

protected:
    static CJavaAttribute* FeatureOf(CDragData* payload);
    // Shows why the tree refuses the feature; false when it takes it.
    bool RefusesFeature(CJavaAttribute* feature) const;
    // The feature as a call at the end of the tree's program; null when refused.
    CEventItem* AddFeature(CJavaAttribute* feature);

    // The key goes on to the parent's handling too.
    afx_msg BOOL OnKeyDown(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnItemExpanding(NMHDR* pNotifyStruct, LRESULT* pResult);

    std::unique_ptr<CEvent> m_pRoot;
    stobject* m_pNode = nullptr;
    FeatureType m_nFeatureType = AnyType;

    DECLARE_MESSAGE_MAP()
};
