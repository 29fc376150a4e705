// The focus rule and the click cycle of editable controls.
#include "CZVRT_EditableControl.h"

#include "CZVRT_AbstractForm.h"
#include "CZVRT_ButtonControl.h"

bool CZVRT_EditableControl::CanLoseFocus(HWND target) {
    return CZVRT_ButtonControl::IsCancelButton(FromWindow(target)) || Validate();
}

void CZVRT_EditableControl::WriteAfterClick() {
    WriteValue();
    if (!Validate()) {
        ::SetFocus(window_);
        return;
    }
    AfterValueStored();
}
