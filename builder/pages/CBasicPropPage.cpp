// The Basic page.
#include "CBasicPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CBasicPropPage, CControlPropPage)

CBasicPropPage::CBasicPropPage() : CControlPropPage(IDD_BASIC_PAGE) {}
