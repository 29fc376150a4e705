// The property sheet's page of string edit fields.
#include "CEditStrPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CEditStrPropPage, CControlPropPage)

CEditStrPropPage::CEditStrPropPage() : CControlPropPage(IDD_EDIT_STR_PAGE) {}
