// The editor of a real cell, showing the value in the column's format.
#pragma once

#include "CZVRT_InplaceField.h"

class CZVRT_InplaceDoubleField : public CZVRT_InplaceEditField {
public:
    CZVRT_InplaceDoubleField(const Placement& place, std::string format)
        : CZVRT_InplaceEditField(place, std::move(format)) {}

protected:
    void Load() override;
    bool Store() override;

private:
    double held_ = 0.0;
};
