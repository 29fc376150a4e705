// The property sheet's page of trackbars.
#include "CTrackbarPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CTrackbarPropPage, CControlPropPage)

CTrackbarPropPage::CTrackbarPropPage() : CControlPropPage(IDD_TRACKBAR_PAGE) {}
