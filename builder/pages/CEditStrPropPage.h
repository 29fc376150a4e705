// The property sheet's page of string edit fields.
#pragma once

#include "CControlPropPage.h"

class CEditStrPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CEditStrPropPage)
public:
    CEditStrPropPage();
};
