// The property sheet's page of tree views.
#include "CTreeViewPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CTreeViewPropPage, CControlPropPage)

CTreeViewPropPage::CTreeViewPropPage() : CControlPropPage(IDD_TREEVIEW_PAGE) {}
