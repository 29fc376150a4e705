// The progress bar: shows an integer of the program's object between two bounds; it never writes.
#pragma once

#include "CRangeBounds.h"
#include "CZVRT_EditableControl.h"

#include <cstdint>

class CZVRT_ProgressControl : public CZVRT_EditableControl {
public:
    CZVRT_ProgressControl();
    CZVRT_AbstractWidget* Clone() override;
    // Both bounds are required: without one the bar cannot be shown and its window is not made.
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;

private:
    // The bounds as the window takes them: an int's in 16 bits, a Java long's whole.
    void SetRange(std::int64_t minimum, std::int64_t maximum);

    CRangeBounds range_;
    bool firstRead_ = true;
    // The value at the window's position 0.
    std::int64_t origin_ = 0;
};
