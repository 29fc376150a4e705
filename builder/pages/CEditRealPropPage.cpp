// The property sheet's page of real edit fields.
#include "CEditRealPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CEditRealPropPage, CControlPropPage)

CEditRealPropPage::CEditRealPropPage() : CControlPropPage(IDD_EDIT_REAL_PAGE) {}
