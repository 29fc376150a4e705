// The property sheet's page of group boxes.
#include "CGroupBoxPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CGroupBoxPropPage, CControlPropPage)

CGroupBoxPropPage::CGroupBoxPropPage() : CControlPropPage(IDD_GROUPBOX_PAGE) {}
