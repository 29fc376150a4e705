// The focus rule and the click cycle of editable controls.
#include "CZVRT_EditableControl.h"

#include "CZVRT_AbstractForm.h"
#include "CZVRT_ButtonControl.h"

bool CZVRT_EditableControl::CanLoseFocus(HWND target) {
    auto* button = dynamic_cast<CZVRT_ButtonControl*>(FromWindow(target));
    if (button && button->InvokesOnEscape())
        return true;
    return Validate();
}

void CZVRT_EditableControl::WriteAfterClick() {
    WriteValue();
    if (!Validate()) {
        ::SetFocus(window_);
        return;
    }
    if (CZVRT_AbstractForm* form = GetForm())
        form->Update(this);
}
