// The property sheet's page of integer edit fields.
#include "CEditIntPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CEditIntPropPage, CControlPropPage)

CEditIntPropPage::CEditIntPropPage() : CControlPropPage(IDD_EDIT_INT_PAGE) {}
