// The property sheet's page of the program run when a widget's value changes.
#include "COnChangePropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(COnChangePropPage, CControlPropPage)

COnChangePropPage::COnChangePropPage() : CControlPropPage(IDD_ONCHANGE_PAGE) {}
