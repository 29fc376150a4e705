// Controls whose value the user can change and that validate it before the focus may leave them.
#pragma once

#include "CZVRT_DynamicControl.h"

class CZVRT_EditableControl : public CZVRT_DynamicControl {
public:
    // Moving to a cancel button needs no valid value; anything else does.
    bool CanLoseFocus(HWND target) override;

protected:
    // A click that changed the value: write it, validate, and read the forms again; an invalid
    // value keeps the focus on the widget.
    void WriteAfterClick();
};
