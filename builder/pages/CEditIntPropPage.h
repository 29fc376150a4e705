// The property sheet's page of integer edit fields.
#pragma once

#include "CControlPropPage.h"

class CEditIntPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CEditIntPropPage)
public:
    CEditIntPropPage();
};
