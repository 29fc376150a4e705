// The property sheet's page of the action programs of a widget's events.
#pragma once

#include "CControlPropPage.h"

class CEventPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CEventPropPage)
public:
    CEventPropPage();
};
