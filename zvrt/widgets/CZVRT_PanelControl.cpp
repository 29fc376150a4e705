// Panels.
#include "CZVRT_PanelControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

// Makes a widget on the system's Static window class; its other behaviour is inherited from
// CZVRT_StaticControl.
ZVRT_REGISTER_WIDGET(zvkind::Panel, CZVRT_PanelControl);

CZVRT_AbstractWidget* CZVRT_PanelControl::Clone() {
    auto* widget = new CZVRT_PanelControl;
    widget->className_ = "Static";
    return widget;
}
