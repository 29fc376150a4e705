// The property sheet's page of tabs.
#include "CTabsPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CTabsPropPage, CControlPropPage)

CTabsPropPage::CTabsPropPage() : CControlPropPage(IDD_TABS_PAGE) {}
