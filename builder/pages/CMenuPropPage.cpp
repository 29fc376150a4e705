// The property sheet's page of the entries of a form's menu.
#include "CMenuPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CMenuPropPage, CControlPropPage)

CMenuPropPage::CMenuPropPage() : CControlPropPage(IDD_MENU_PAGE) {}
