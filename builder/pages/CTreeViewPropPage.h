// The property sheet's page of tree views.
#pragma once

#include "CControlPropPage.h"

class CTreeViewPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CTreeViewPropPage)
public:
    CTreeViewPropPage();
};
