// The property sheet's page of up-down controls.
#pragma once

#include "CControlPropPage.h"

class CUpDownPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CUpDownPropPage)
public:
    CUpDownPropPage();
};
