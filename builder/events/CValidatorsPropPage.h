// The property sheet's page of the checks of a widget's value.
#pragma once

#include "CControlPropPage.h"

class CValidatorsPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CValidatorsPropPage)
public:
    CValidatorsPropPage();
};
