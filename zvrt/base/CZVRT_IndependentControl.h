// Controls that read several values of their own instead of one value expression.
#pragma once

#include "CZVRT_CommonControl.h"

class CZVRT_IndependentControl : public CZVRT_CommonControl {
public:
    jobject GetIdentity() override { return nullptr; }
    // Moving to a cancel button needs no valid value, as for the editable controls.
    bool CanLoseFocus(HWND target) override { return ValidUnlessCancelling(target); }
};
