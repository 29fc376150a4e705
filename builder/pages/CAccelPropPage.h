// The property sheet's page of the form's accelerators.
#pragma once

#include "CControlPropPage.h"

class CAccelPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CAccelPropPage)
public:
    CAccelPropPage();
};
