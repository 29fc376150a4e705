// The property sheet's page of list views.
#pragma once

#include "CControlPropPage.h"

class CListViewPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CListViewPropPage)
public:
    CListViewPropPage();
};
