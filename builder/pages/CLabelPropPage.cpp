// The property sheet's page of labels.
#include "CLabelPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CLabelPropPage, CControlPropPage)

CLabelPropPage::CLabelPropPage() : CControlPropPage(IDD_LABEL_PAGE) {}
