// The views of IF and LOOP: each opens into its parts, found by sign, and moves as a whole.
#pragma once

#include "CEventItem.h"

class CIfInstruction : public CEventItem {
public:
    explicit CIfInstruction(stobject* node) : CEventItem(node, true) {}
    // If, Then, Else, in stored order.
    void Expand() override;
    bool Delete() override { return DeleteNode(); }
};

class CLoopInstruction : public CEventItem {
public:
    explicit CLoopInstruction(stobject* node) : CEventItem(node, true) {}
    // From, Until, Loop, in stored order.
    void Expand() override;
    bool Delete() override { return DeleteNode(); }
};
