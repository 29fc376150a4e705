// The property sheet's page of combo boxes.
#include "CComboboxPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CComboboxPropPage, CControlPropPage)

CComboboxPropPage::CComboboxPropPage() : CControlPropPage(IDD_COMBOBOX_PAGE) {}
