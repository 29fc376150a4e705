// The combo box of integers: the elements of the program's integer array as decimal lines.
#pragma once

#include "CZVRT_ComboboxControl.h"

class CZVRT_ComboboxIntControl : public CZVRT_ComboboxControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    jvalue GetSelectedItem() override;

protected:
    void AddItems(jobject array) override;
    const char* UpdateFailure() const override;
};
