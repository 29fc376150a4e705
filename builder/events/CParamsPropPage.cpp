// The property sheet's page of the arguments of the function a widget calls.
#include "CParamsPropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(CParamsPropPage, CControlPropPage)

CParamsPropPage::CParamsPropPage() : CControlPropPage(IDD_PARAMS_PAGE) {}
