// The property sheet's page of list views.
#include "CListViewPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CListViewPropPage, CControlPropPage)

CListViewPropPage::CListViewPropPage() : CControlPropPage(IDD_LISTVIEW_PAGE) {}
