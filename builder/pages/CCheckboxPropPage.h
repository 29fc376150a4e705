// The property sheet's page of check boxes.
#pragma once

#include "CControlPropPage.h"

class CCheckboxPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CCheckboxPropPage)
public:
    CCheckboxPropPage();
};
