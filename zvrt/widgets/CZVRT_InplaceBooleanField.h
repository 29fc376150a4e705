// The editor of a boolean cell: a drop-down list of the column's texts for true and for false.
#pragma once

#include "CZVRT_InplaceField.h"

class CZVRT_InplaceBooleanField : public CZVRT_InplaceField {
public:
    // The texts for true and false; an empty one gives "True" or "False".
    CZVRT_InplaceBooleanField(const Placement& place, std::string trueText, std::string falseText);

protected:
    void Load() override;
    bool Store() override;
    // While the list is dropped down, Enter and Escape close the list first.
    bool EndsEdit(WPARAM key) override;

private:
    std::string falseText_;
    bool held_ = false;
};
