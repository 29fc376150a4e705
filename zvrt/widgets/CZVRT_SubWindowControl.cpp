// Sub-windows.
#include "CZVRT_SubWindowControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

// Shows a container's page from the control's top left corner: GetProperties sets that offset, and
// Create selects the first page.
ZVRT_REGISTER_WIDGET(zvkind::SubWindow, CZVRT_SubWindowControl);

CZVRT_AbstractWidget* CZVRT_SubWindowControl::Clone() {
    auto* widget = new CZVRT_SubWindowControl;
    widget->className_ = "Static";
    return widget;
}

bool CZVRT_SubWindowControl::GetProperties() {
    if (!CZVRT_FormsContainerControl::GetProperties())
        return false;
    pageLeft_ = 0;
    pageTop_ = 0;
    return true;
}

bool CZVRT_SubWindowControl::Create(HWND parentWindow, int controlId) {
    if (!CZVRT_FormsContainerControl::Create(parentWindow, controlId))
        return false;
    // Runs only once the base's Create has succeeded; a failure returns before a page is selected.
    SelectPage(0);
    return true;
}
