// The panel: a frame without title.
#pragma once

#include "CZVRT_StaticControl.h"

class CZVRT_PanelControl : public CZVRT_StaticControl {
public:
    CZVRT_AbstractWidget* Clone() override;
};
