// The property sheet's page of the checks of a widget's value.
#include "CValidatorsPropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(CValidatorsPropPage, CControlPropPage)

CValidatorsPropPage::CValidatorsPropPage() : CControlPropPage(IDD_VALIDATORS_PAGE) {}
