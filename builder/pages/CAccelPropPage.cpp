// The property sheet's page of the form's accelerators.
#include "CAccelPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CAccelPropPage, CControlPropPage)

CAccelPropPage::CAccelPropPage() : CControlPropPage(IDD_ACCEL_PAGE) {}
