// The property sheet's page of radio buttons.
#pragma once

#include "CControlPropPage.h"

class CRadioPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CRadioPropPage)
public:
    CRadioPropPage();
};
