// The property sheet's page of the conditions of a widget's state.
#include "CStatePropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(CStatePropPage, CControlPropPage)

CStatePropPage::CStatePropPage() : CControlPropPage(IDD_STATE_PAGE) {}
