// The property sheet's page of the program run when a form is first shown.
#include "CFirstShowPropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(CFirstShowPropPage, CControlPropPage)

CFirstShowPropPage::CFirstShowPropPage() : CControlPropPage(IDD_FIRST_SHOW_PAGE) {}
