// The property sheet's page of what every control has: title, position and size, font, colour,
// edges, group and tab stop, each of which can be bound to a feature.
#pragma once

#include "CControlPropPage.h"

class CBasicPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CBasicPropPage)
public:
    CBasicPropPage();
};
