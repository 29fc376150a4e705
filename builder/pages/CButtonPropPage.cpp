// The property sheet's page of buttons.
#include "CButtonPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CButtonPropPage, CControlPropPage)

CButtonPropPage::CButtonPropPage() : CControlPropPage(IDD_BUTTON_PAGE) {}
