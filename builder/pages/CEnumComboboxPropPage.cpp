// The property sheet's page of enumerated combo boxes.
#include "CEnumComboboxPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CEnumComboboxPropPage, CControlPropPage)

CEnumComboboxPropPage::CEnumComboboxPropPage() : CControlPropPage(IDD_ENUM_COMBOBOX_PAGE) {}
