// The property sheet's page of panels.
#pragma once

#include "CControlPropPage.h"

class CPanelPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CPanelPropPage)
public:
    CPanelPropPage();
};
