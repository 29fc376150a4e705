// The property sheet's page of list boxes.
#pragma once

#include "CControlPropPage.h"

class CListboxPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CListboxPropPage)
public:
    CListboxPropPage();
};
