// The property sheet's page of splitted areas.
#pragma once

#include "CControlPropPage.h"

class CSplitterPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CSplitterPropPage)
public:
    CSplitterPropPage();
};
