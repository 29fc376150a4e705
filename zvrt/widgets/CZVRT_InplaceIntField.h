// The editor of an integer cell: decimal digits and a leading sign only.
#pragma once

#include "CZVRT_InplaceField.h"

class CZVRT_InplaceIntField : public CZVRT_InplaceEditField {
public:
    explicit CZVRT_InplaceIntField(const Placement& place) : CZVRT_InplaceEditField(place) {}

protected:
    void Load() override;
    bool Store() override;
    bool AcceptChar(char character) override;

private:
    int held_ = 0;
};
