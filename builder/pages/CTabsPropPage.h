// The property sheet's page of tabs.
#pragma once

#include "CControlPropPage.h"

class CTabsPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CTabsPropPage)
public:
    CTabsPropPage();
};
