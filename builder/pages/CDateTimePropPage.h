// The property sheet's page of date-time pickers.
#pragma once

#include "CControlPropPage.h"

class CDateTimePropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CDateTimePropPage)
public:
    CDateTimePropPage();
};
