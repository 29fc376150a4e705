// The property sheet's page of the procedures called when the selected editable widget changes its value.
#pragma once

#include "CActionTreePage.h"
#include "CEventTreeCtrl.h"

class COnChangePropPage : public CActionTreePage {
    DECLARE_DYNCREATE(COnChangePropPage)
public:
    COnChangePropPage();
    void LoadProperties() override;

    CEventTreeCtrl m_tree;
};
