// The property sheet's page of real edit fields: the edit styles, written to every selected
// field, and the text limitation, the range check and the format of the shown value of the edited
// one, each bindable.
#pragma once

#include "CEditPropPage.h"

class CEditRealPropPage : public CEditPropPage {
    DECLARE_DYNCREATE(CEditRealPropPage)
public:
    CEditRealPropPage();

protected:
    // A format is taken only when the run time would format the value with it.
    bool AcceptsLiteral(const EditValueRow& row, const char* text) override;

private:
    bool m_bRefusing = false;
};
