// Controls whose value the user can change and that validate it before the focus may leave them.
#pragma once

#include "CZVRT_DynamicControl.h"

#include <vector>

class CZVRT_EditableControl : public CZVRT_DynamicControl {
public:
    // Moving to a cancel button needs no valid value; anything else does.
    bool CanLoseFocus(HWND target) override;
    // WriteValue, then the check.
    bool WriteChecked() override;

protected:
    using CZVRT_CommonControl::WriteChecked;
    // A click that changed the value: WriteValue as the change.
    void WriteAfterClick();
    // Its value.
    std::vector<stobject*> WrittenTargets() override;
    // Whether the last WriteValue put a value into the object: most kinds write only as the user
    // moves or picks, and their WriteValue writes nothing.
    virtual bool Wrote() const { return false; }

private:
    bool WriteOwnValue();
};
