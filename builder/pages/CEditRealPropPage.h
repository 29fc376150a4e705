// The property sheet's page of real edit fields.
#pragma once

#include "CControlPropPage.h"

class CEditRealPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CEditRealPropPage)
public:
    CEditRealPropPage();
};
