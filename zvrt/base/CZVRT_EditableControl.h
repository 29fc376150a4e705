// Controls whose value the user can change and that validate it before the focus may leave them.
#pragma once

#include "CZVRT_DynamicControl.h"

#include <functional>
#include <vector>

class CZVRT_EditableControl : public CZVRT_DynamicControl {
public:
    // Moving to a cancel button needs no valid value; anything else does.
    bool CanLoseFocus(HWND target) override;
    // WriteValue, then the check.
    bool WriteChecked() override;

protected:
    // The write of what the user gave (answering whether it wrote anything), then the check, which
    // may read the object and so follows the write. A value the check refuses gives way in the
    // object to what each target held before, so that the object keeps only what a check took;
    // false then.
    bool WriteChecked(const std::function<bool()>& write);
    // A change the user made, written by the write: checked, then the change action runs and the
    // forms are read again; a refused value keeps the focus on the widget. True when taken.
    bool WriteChange(const std::function<bool()>& write);
    // A click that changed the value: WriteValue as the change.
    void WriteAfterClick();
    // What a write of the widget changes in the object: its value.
    virtual std::vector<stobject*> WrittenTargets();
    // Whether the last WriteValue put a value into the object: most kinds write only as the user
    // moves or picks, and their WriteValue writes nothing.
    virtual bool Wrote() const { return false; }
    // The object holds its earlier value again: the widget shows it. An edit keeps the refused
    // text instead, for the user to mend.
    virtual void Unwritten() { Update(this); }

private:
    bool WriteOwnValue();
};
