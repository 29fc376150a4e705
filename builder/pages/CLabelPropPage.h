// The property sheet's page of labels.
#pragma once

#include "CControlPropPage.h"

class CLabelPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CLabelPropPage)
public:
    CLabelPropPage();
};
