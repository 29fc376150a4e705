// The property sheet's page of date-time pickers.
#include "CDateTimePropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CDateTimePropPage, CControlPropPage)

CDateTimePropPage::CDateTimePropPage() : CControlPropPage(IDD_DATETIME_PAGE) {}
