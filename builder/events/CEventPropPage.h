// The property sheet's page of the action programs of the events of a widget or of the form, every category
// in one tree.
#pragma once

#include "CActionTreePage.h"
#include "CEventTreeCtrl.h"

class CEventPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CEventPropPage)
public:
    CEventPropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_tree;

protected:
    bool IsPerCategory() const override { return true; }
};
