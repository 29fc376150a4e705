// The up-down control: shows an integer of the program's object within optional bounds and writes
// each step the user makes.
#pragma once

#include "CRangeBounds.h"
#include "CZVRT_EditableControl.h"

class CZVRT_UpDownControl : public CZVRT_EditableControl {
public:
    CZVRT_UpDownControl();
    CZVRT_AbstractWidget* Clone() override;
    // Also the style: a tab stop, and attached to the window before it when aligned to one side.
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    LRESULT OnScroll(WPARAM wparam, HWND control) override;

private:
    void UpdateRange();

    CRangeBounds range_;
    bool firstRead_ = true;
    int held_ = 0;
};
