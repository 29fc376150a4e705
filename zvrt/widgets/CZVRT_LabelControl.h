// The label: shows its title.
#pragma once

#include "CZVRT_StaticControl.h"

class CZVRT_LabelControl : public CZVRT_StaticControl {
public:
    CZVRT_AbstractWidget* Clone() override;
};
