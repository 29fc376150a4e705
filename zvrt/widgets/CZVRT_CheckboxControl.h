// The check box: shows and writes a boolean of the program's object.
#pragma once

#include "CZVRT_EditableControl.h"

class CZVRT_CheckboxControl : public CZVRT_EditableControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void WriteValue() override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;

protected:
    bool Wrote() const override { return true; }
};
