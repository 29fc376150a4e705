// The property sheet's page of a widget's action program.
#include "CActionsPropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(CActionsPropPage, CControlPropPage)

CActionsPropPage::CActionsPropPage() : CControlPropPage(IDD_ACTIONS_PAGE) {}
