// The property sheet's page of group boxes.
#pragma once

#include "CControlPropPage.h"

class CGroupBoxPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CGroupBoxPropPage)
public:
    CGroupBoxPropPage();
};
