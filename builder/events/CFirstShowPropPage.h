// The property sheet's page of the procedures called after the form is first shown on the screen.
#pragma once

#include "CActionTreePage.h"
#include "CEventTreeCtrl.h"

class CFirstShowPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CFirstShowPropPage)
public:
    CFirstShowPropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_tree;
};
