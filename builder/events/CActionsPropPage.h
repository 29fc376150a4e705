// The property sheet's page of the procedures called when the selected button is pressed.
#pragma once

#include "CActionTreePage.h"
#include "CEventTreeCtrl.h"

class CActionsPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CActionsPropPage)
public:
    CActionsPropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_tree;
};
