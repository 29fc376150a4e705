// The property sheet's page of up-down controls.
#include "CUpDownPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CUpDownPropPage, CControlPropPage)

CUpDownPropPage::CUpDownPropPage() : CControlPropPage(IDD_UPDOWN_PAGE) {}
