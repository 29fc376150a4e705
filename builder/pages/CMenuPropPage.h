// The property sheet's page of the entries of a form's menu.
#pragma once

#include "CControlPropPage.h"

class CMenuPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CMenuPropPage)
public:
    CMenuPropPage();
};
