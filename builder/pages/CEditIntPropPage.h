// The property sheet's page of integer edit fields: the edit styles, written to every selected
// field, and the number base, the text limitation and the range check of the edited one, each
// bindable.
#pragma once

#include "CEditPropPage.h"

class CEditIntPropPage : public CEditPropPage {
    DECLARE_DYNCREATE(CEditIntPropPage)
public:
    CEditIntPropPage();
};
