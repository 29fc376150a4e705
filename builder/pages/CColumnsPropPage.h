// The property sheet's page of the columns of list views.
#pragma once

#include "CControlPropPage.h"

class CColumnsPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CColumnsPropPage)
public:
    CColumnsPropPage();
};
