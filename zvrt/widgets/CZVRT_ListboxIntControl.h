// The list box of integers: the elements of the program's integer array as decimal lines.
#pragma once

#include "CZVRT_ListboxControl.h"

class CZVRT_ListboxIntControl : public CZVRT_ListboxControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    jvalue GetSelectedItem() override;

protected:
    void AddItems(jobject array) override;
    const char* UpdateFailure() const override;
};
