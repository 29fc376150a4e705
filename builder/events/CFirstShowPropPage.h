// The property sheet's page of the program run when a form is first shown.
#pragma once

#include "CControlPropPage.h"

class CFirstShowPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CFirstShowPropPage)
public:
    CFirstShowPropPage();
};
