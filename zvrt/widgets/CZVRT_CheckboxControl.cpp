// Check boxes.
#include "CZVRT_CheckboxControl.h"

#include "CWidgetServer.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "WidgetKind.h"

// Keeps a check box and a boolean of the program's object in step: Update carries the value to the
// window, WriteValue carries the mark back after a click. Setting the mark by message raises no
// BN_CLICKED, so a refresh does not cause a write.
ZVRT_REGISTER_WIDGET(zvkind::Checkbox, CZVRT_CheckboxControl);

CZVRT_AbstractWidget* CZVRT_CheckboxControl::Clone() {
    auto* widget = new CZVRT_CheckboxControl;
    widget->className_ = "Button";
    return widget;
}

bool CZVRT_CheckboxControl::Update(CZVRT_AbstractWidget*) {
    bool checked = zvrt_get_boolean(object_, valueExpression_);
    if (zvrt_exception_pending())
        ReportException("Check Box Control Exception (update - Value)");
    SendMessageA(window_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    return true;
}

// Every click writes; there is no test for a change.
void CZVRT_CheckboxControl::WriteValue() {
    // Any state but BST_CHECKED, the indeterminate one included, is written as false.
    bool checked = SendMessageA(window_, BM_GETCHECK, 0, 0) == BST_CHECKED;
    zvrt_set_boolean(object_, valueExpression_, checked);
    if (zvrt_exception_pending())
        ReportException("Check Box Control Exception (update - set value)");
}

LRESULT CZVRT_CheckboxControl::OnCommand(WPARAM wparam, HWND) {
    if (HIWORD(wparam) == BN_CLICKED)
        WriteAfterClick();
    return 0;
}
