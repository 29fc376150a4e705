// The progress bar: shows an integer of the program's object between two bounds; it never writes.
#pragma once

#include "CRangeBounds.h"
#include "CZVRT_EditableControl.h"

class CZVRT_ProgressControl : public CZVRT_EditableControl {
public:
    CZVRT_ProgressControl();
    CZVRT_AbstractWidget* Clone() override;
    // Both bounds are required: without one the bar cannot be shown and its window is not made.
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;

private:
    CRangeBounds range_;
    bool firstRead_ = true;
};
