// The editor of an integer cell: decimal digits and a leading sign only; a Java long is edited whole.
#pragma once

#include "CZVRT_InplaceField.h"

#include <cstdint>

class CZVRT_InplaceIntField : public CZVRT_InplaceEditField {
public:
    explicit CZVRT_InplaceIntField(const Placement& place) : CZVRT_InplaceEditField(place) {}

protected:
    void Load() override;
    bool Store() override;
    bool AcceptChar(char character) override;

private:
    // A Java long with all its bits.
    std::int64_t held_ = 0;
};
