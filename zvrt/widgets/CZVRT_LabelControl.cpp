// Labels.
#include "CZVRT_LabelControl.h"

#include "CWidgetServer.h"
#include "WidgetKind.h"

// Registers the label kind; Clone supplies new labels that use the system's Static window class.
ZVRT_REGISTER_WIDGET(zvkind::Label, CZVRT_LabelControl);

CZVRT_AbstractWidget* CZVRT_LabelControl::Clone() {
    auto* widget = new CZVRT_LabelControl;
    widget->className_ = "Static";
    return widget;
}
