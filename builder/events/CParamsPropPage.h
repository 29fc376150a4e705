// The property sheet's page of the arguments of the function bound to the selected widget.
#pragma once

#include "CActionTreePage.h"
#include "CEventTreeCtrl.h"

class CParamsPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CParamsPropPage)
public:
    CParamsPropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_tree;

protected:
    // Its tree shows the arguments of the bound function; pasting or anchoring there would add a
    // second call to the widget's action.
    bool HasContextMenu() const override { return false; }
};
