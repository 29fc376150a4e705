// The date-time picker: shows up to eight integers of the program's object (year, month, day of
// the week, day, hour, minute, second, milliseconds) as one date and time and writes every valid
// change the user makes; a change its check refuses gives way to the date the object held.
#pragma once

#include "CZVRT_IndependentControl.h"

#include <vector>

class CZVRT_DateTimePickerControl : public CZVRT_IndependentControl {
public:
    // The fields the program does not supply show the time the widget was made.
    CZVRT_DateTimePickerControl();
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    // False when the control refuses the date read (a month of 13), which disables the widget.
    bool Update(CZVRT_AbstractWidget* changed) override;
    LRESULT OnNotify(int controlId, NMHDR* header) override;

    static constexpr int kFieldCount = 8;

protected:
    // The fields the program supplies.
    std::vector<stobject*> WrittenTargets() override;

private:
    // Writes the fields the program supplies that the user changed from the record; false when it
    // supplies none.
    bool WriteFields();

    stobject* fields_[kFieldCount] = {};
    SYSTEMTIME record_;
    // What the control made of the record it was last given or changed to: a field it holds in
    // fewer bits than the program, or does not show, is written only when the user changes it.
    SYSTEMTIME shown_ = {};
};
