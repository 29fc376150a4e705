// Group boxes.
#include "CZVRT_GroupBoxControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

ZVRT_REGISTER_WIDGET(zvkind::GroupBox, CZVRT_GroupBoxControl);

// The window is of the system's Button class; everything else comes from the static control.
CZVRT_AbstractWidget* CZVRT_GroupBoxControl::Clone() {
    auto* widget = new CZVRT_GroupBoxControl;
    widget->className_ = "Button";
    return widget;
}
