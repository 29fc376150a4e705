// The property sheet's page of splitted areas.
#include "CSplitterPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CSplitterPropPage, CControlPropPage)

CSplitterPropPage::CSplitterPropPage() : CControlPropPage(IDD_SPLITTER_PAGE) {}
