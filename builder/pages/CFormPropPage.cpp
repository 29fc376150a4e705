// The property sheet's page of the form's own properties.
#include "CFormPropPage.h"

#include "PropertyPagesIds.h"

IMPLEMENT_DYNCREATE(CFormPropPage, CControlPropPage)

CFormPropPage::CFormPropPage() : CControlPropPage(IDD_FORM_PAGE) {}
