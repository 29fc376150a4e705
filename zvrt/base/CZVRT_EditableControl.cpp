// The focus rule and the write cycle of editable controls.
#include "CZVRT_EditableControl.h"

#include "CZVRT_AbstractForm.h"
#include "CZVRT_ButtonControl.h"
#include "GuardedEntries.h"
#include "PendingException.h"

#include <utility>

bool CZVRT_EditableControl::CanLoseFocus(HWND target) {
    return CZVRT_ButtonControl::IsCancelButton(FromWindow(target)) || Validate();
}

std::vector<stobject*> CZVRT_EditableControl::WrittenTargets() {
    return {valueExpression_};
}

bool CZVRT_EditableControl::WriteOwnValue() {
    WriteValue();
    return Wrote();
}

bool CZVRT_EditableControl::WriteChecked() {
    return WriteChecked([this] { return WriteOwnValue(); });
}

// A target that cannot be read cannot be given back; its failure is reported, and the write's own
// report follows.
bool CZVRT_EditableControl::WriteChecked(const std::function<bool()>& write) {
    std::vector<std::pair<stobject*, jvalue>> held;
    for (stobject* target : WrittenTargets()) {
        jvalue value = zvrt_get_eif_field_value(object_, target);
        if (zvrt_exception_pending())
            ReportException("Exception (validate - held value)");
        else
            held.emplace_back(target, value);
    }
    if (!write())
        return Validate();
    if (Validate())
        return true;
    for (const auto& [target, value] : held) {
        zvrt_set_field_value(object_, target, value);
        if (zvrt_exception_pending())
            ReportException("Exception (validate - give back held value)");
    }
    Unwritten();
    return false;
}

bool CZVRT_EditableControl::WriteChange(const std::function<bool()>& write) {
    if (!WriteChecked(write)) {
        ::SetFocus(window_);
        return false;
    }
    AfterValueStored();
    return true;
}

void CZVRT_EditableControl::WriteAfterClick() {
    WriteChange([this] { return WriteOwnValue(); });
}
