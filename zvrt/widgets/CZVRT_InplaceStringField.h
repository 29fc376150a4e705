// The editor of a string cell.
#pragma once

#include "CZVRT_InplaceField.h"

#include <optional>

// Remembers the string read at opening, null kept apart from empty, so that closing can tell a
// change.
class CZVRT_InplaceStringField : public CZVRT_InplaceEditField {
public:
    explicit CZVRT_InplaceStringField(const Placement& place) : CZVRT_InplaceEditField(place) {}

protected:
    void Load() override;
    bool Store() override;

private:
    std::optional<std::string> held_;
};
