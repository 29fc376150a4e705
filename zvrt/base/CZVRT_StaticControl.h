// Controls that show no value of the program's object: buttons, labels, frames, embedded forms.
#pragma once

#include "CZVRT_CommonControl.h"

class CZVRT_StaticControl : public CZVRT_CommonControl {
public:
    // Static widgets have no identity and are always valid.
    jobject GetIdentity() override { return nullptr; }
    bool Validate() override { return true; }
};
