// The binding tree of a two-tree property page: an event tree over the binding node of the
// page's current property that puts the binding in force when its first feature is dropped.
#pragma once

#include "CEventTreeCtrl.h"

class CTwoTreePropPage;

class CExtEventTreeCtrl : public CEventTreeCtrl {
public:
    CExtEventTreeCtrl() = default;

    void SetPage(CTwoTreePropPage* page) { m_pPage = page; }
    CTwoTreePropPage* GetPage() const { return m_pPage; }
    // An INTEGER or STRING binding takes one feature only.
    int Drop(int x, int y, CDragData* payload) override;

private:
    CTwoTreePropPage* m_pPage = nullptr;
};
