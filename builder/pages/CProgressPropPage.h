// The property sheet's page of progress bars.
#pragma once

#include "CControlPropPage.h"

class CProgressPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CProgressPropPage)
public:
    CProgressPropPage();
};
