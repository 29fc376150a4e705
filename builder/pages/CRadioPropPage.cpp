// The property sheet's page of radio buttons.
#include "CRadioPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CRadioPropPage, CControlPropPage)

CRadioPropPage::CRadioPropPage() : CControlPropPage(IDD_RADIO_PAGE) {}
