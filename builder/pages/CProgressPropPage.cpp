// The property sheet's page of progress bars.
#include "CProgressPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CProgressPropPage, CControlPropPage)

CProgressPropPage::CProgressPropPage() : CControlPropPage(IDD_PROGRESS_PAGE) {}
