// The property sheet's page of buttons.
#pragma once

#include "CControlPropPage.h"

class CButtonPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CButtonPropPage)
public:
    CButtonPropPage();
};
