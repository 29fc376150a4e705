// The property sheet's page of combo boxes.
#pragma once

#include "CControlPropPage.h"

class CComboboxPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CComboboxPropPage)
public:
    CComboboxPropPage();
};
