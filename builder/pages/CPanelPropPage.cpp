// The Panel page.
#include "CPanelPropPage.h"

#include "PropertyPagesIds.h"

#include <iterator>

// Hands two style bits and their check boxes to the shared check box page and adds no handling of
// its own.
IMPLEMENT_DYNCREATE(CPanelPropPage, CStyleCheckPropPage)

namespace {
constexpr StyleCheck kChecks[] = {{IDC_BORDER, WS_BORDER}, {IDC_SUNKEN, SS_SUNKEN}};
} // namespace

CPanelPropPage::CPanelPropPage()
    : CStyleCheckPropPage(IDD_PANEL_PAGE, kChecks, static_cast<int>(std::size(kChecks))) {}
