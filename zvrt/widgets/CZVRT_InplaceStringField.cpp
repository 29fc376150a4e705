// String cell editors.
#include "CZVRT_InplaceStringField.h"

#include "GuardedEntries.h"
#include "WindowHelpers.h"

// Shows a cell's string and, on closing, writes back a changed one.
void CZVRT_InplaceStringField::Load() {
    const char* text = zvrt_get_string(element_, columnItem_);
    held_ = text ? std::optional<std::string>(text) : std::nullopt;
    Show(held_ ? *held_ : std::string());
}

bool CZVRT_InplaceStringField::Store() {
    std::string text = Text();
    // A null string left empty counts as unchanged, so it is not turned into an empty one.
    bool changed = !Untouched() && (held_ ? text != *held_ : !text.empty());
    held_.reset();
    if (!changed)
        return false;
    zvrt_set_string(element_, columnItem_, text.c_str());
    return true;
}
