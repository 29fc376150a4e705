// The property sheet's page of the form's own properties.
#pragma once

#include "CControlPropPage.h"

class CFormPropPage : public CControlPropPage {
    DECLARE_DYNCREATE(CFormPropPage)
public:
    CFormPropPage();
};
