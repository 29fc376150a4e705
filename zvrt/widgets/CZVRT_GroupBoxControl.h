// The group box: a titled frame around other widgets.
#pragma once

#include "CZVRT_StaticControl.h"

class CZVRT_GroupBoxControl : public CZVRT_StaticControl {
public:
    CZVRT_AbstractWidget* Clone() override;
};
