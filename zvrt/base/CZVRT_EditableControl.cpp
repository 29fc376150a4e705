// The focus rule of editable controls and the write of their own value.
#include "CZVRT_EditableControl.h"

bool CZVRT_EditableControl::CanLoseFocus(HWND target) {
    return ValidUnlessCancelling(target);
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

void CZVRT_EditableControl::WriteAfterClick() {
    WriteChange([this] { return WriteOwnValue(); });
}
