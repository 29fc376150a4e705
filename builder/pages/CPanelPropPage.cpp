// The property sheet's page of panels.
#include "CPanelPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CPanelPropPage, CControlPropPage)

CPanelPropPage::CPanelPropPage() : CControlPropPage(IDD_PANEL_PAGE) {}
