// The property sheet's page of a widget's action program.
#pragma once

#include "CControlPropPage.h"

class CActionsPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CActionsPropPage)
public:
    CActionsPropPage();
};
