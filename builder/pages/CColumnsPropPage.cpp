// The property sheet's page of the columns of list views.
#include "CColumnsPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CColumnsPropPage, CControlPropPage)

CColumnsPropPage::CColumnsPropPage() : CControlPropPage(IDD_COLUMNS_PAGE) {}
