// The property sheet's page of trackbars.
#pragma once

#include "CControlPropPage.h"

class CTrackbarPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CTrackbarPropPage)
public:
    CTrackbarPropPage();
};
