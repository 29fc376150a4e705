// The property sheet's page of the action programs of a widget's events.
#include "CEventPropPage.h"

#include "ActionPagesIds.h"

IMPLEMENT_DYNCREATE(CEventPropPage, CControlPropPage)

CEventPropPage::CEventPropPage() : CControlPropPage(IDD_EVENTS_PAGE) {}
