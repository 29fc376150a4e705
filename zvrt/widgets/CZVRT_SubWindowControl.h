// The sub-window: the selected page fills the control, with no tabs.
#pragma once

#include "CZVRT_FormsContainerControl.h"

class CZVRT_SubWindowControl : public CZVRT_FormsContainerControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Create(HWND parentWindow, int controlId) override;
};
