// The property sheet's page of the rescue clause of a widget's actions.
#pragma once

#include "CControlPropPage.h"

class CRescuePropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CRescuePropPage)
public:
    CRescuePropPage();
};
