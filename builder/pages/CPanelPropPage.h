// The property sheet's page of panels: the border and the sunken edge of every selected panel.
#pragma once

#include "CStyleCheckPropPage.h"

class CPanelPropPage : public CStyleCheckPropPage {
    DECLARE_DYNCREATE(CPanelPropPage)
public:
    CPanelPropPage();
};
