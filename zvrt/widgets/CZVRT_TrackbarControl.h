// The trackbar: shows an integer of the program's object between two bounds, with an optional
// selection, and writes the position the user moves it to.
#pragma once

#include "CRangeBounds.h"
#include "CZVRT_EditableControl.h"

#include <cstdint>

class CZVRT_TrackbarControl : public CZVRT_EditableControl {
public:
    CZVRT_TrackbarControl();
    CZVRT_AbstractWidget* Clone() override;
    // The range is required: without it the trackbar cannot be shown and its window is not made.
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    // A move that ends away from the value last read writes it and checks it; a position the check
    // takes runs the click and change actions and reads the forms again, a refused one moves the
    // thumb back.
    LRESULT OnScroll(WPARAM wparam, HWND control) override;

private:
    void UpdateRange(std::int64_t& low, std::int64_t& high);
    void UpdateSelection(std::int64_t low, std::int64_t high);

    CRangeBounds range_;
    CRangeBounds selection_;
    bool firstRead_ = true;
    // The window's positions are 32-bit: the value a position stands for is origin + position.
    std::int64_t origin_ = 0;
    // The position the window showed for the value last read or written: a move that ends there
    // writes nothing.
    int shown_ = 0;
};
