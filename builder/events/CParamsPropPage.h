// The property sheet's page of the arguments of the function a widget calls.
#pragma once

#include "CControlPropPage.h"

class CParamsPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CParamsPropPage)
public:
    CParamsPropPage();
};
