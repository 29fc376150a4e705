// The property sheet's page of list boxes.
#include "CListboxPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CListboxPropPage, CControlPropPage)

CListboxPropPage::CListboxPropPage() : CControlPropPage(IDD_LISTBOX_PAGE) {}
