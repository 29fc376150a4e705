// The property sheet's page of the conditions of a widget's state.
#pragma once

#include "CControlPropPage.h"

class CStatePropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CStatePropPage)
public:
    CStatePropPage();
};
