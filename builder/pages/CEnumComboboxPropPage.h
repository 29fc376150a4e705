// The property sheet's page of enumerated combo boxes.
#pragma once

#include "CControlPropPage.h"

class CEnumComboboxPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CEnumComboboxPropPage)
public:
    CEnumComboboxPropPage();
};
