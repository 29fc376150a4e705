// Controls bound to one value expression of the program's object.
#pragma once

#include "CZVRT_CommonControl.h"

class CZVRT_DynamicControl : public CZVRT_CommonControl {
public:
    // Adds the value expression and the kind letter of its last link.
    bool GetProperties() override;
    // The value of the value expression as an object reference.
    jobject GetIdentity() override;

    stobject* ValueExpression() const { return valueExpression_; }

protected:
    stobject* valueExpression_ = nullptr;
};
