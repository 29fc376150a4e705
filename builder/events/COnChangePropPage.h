// The property sheet's page of the program run when a widget's value changes.
#pragma once

#include "CControlPropPage.h"

class COnChangePropPage : public CControlPropPage {
    DECLARE_DYNCREATE(COnChangePropPage)
public:
    COnChangePropPage();
};
