// The property sheet's page of the rescue clause of a widget's actions.
#include "CRescuePropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(CRescuePropPage, CControlPropPage)

CRescuePropPage::CRescuePropPage() : CControlPropPage(IDD_RESCUE_PAGE) {}
