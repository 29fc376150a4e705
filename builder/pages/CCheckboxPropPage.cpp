// The property sheet's page of check boxes.
#include "CCheckboxPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CCheckboxPropPage, CControlPropPage)

CCheckboxPropPage::CCheckboxPropPage() : CControlPropPage(IDD_CHECKBOX_PAGE) {}
