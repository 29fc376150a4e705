// The up-down control: shows an integer of the program's object within optional bounds and writes
// each step the user makes.
#pragma once

#include "CRangeBounds.h"
#include "CZVRT_EditableControl.h"

#include <cstdint>

class CZVRT_UpDownControl : public CZVRT_EditableControl {
public:
    CZVRT_UpDownControl();
    CZVRT_AbstractWidget* Clone() override;
    // Also the style: a tab stop, and attached to the window before it when aligned to one side.
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    LRESULT OnScroll(WPARAM wparam, HWND control) override;
    // The step of a Java long, which the window's 16-bit position cannot hold.
    LRESULT OnNotify(int controlId, NMHDR* header) override;

private:
    void UpdateRange();
    void ShowLong();
    void StepLong(int delta);

    CRangeBounds range_;
    bool firstRead_ = true;
    // The value last read or written, a Java long with all its bits.
    std::int64_t held_ = 0;
    // The value is a Java long: the widget steps it and shows it in the buddy itself, and the
    // window's position is the value seen from the origin, kept within the window's range.
    bool long_ = false;
    std::int64_t origin_ = 0;
    // The bounds as read, when both are given.
    std::int64_t low_ = INT64_MIN;
    std::int64_t high_ = INT64_MAX;
};
