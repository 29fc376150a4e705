/*
 * Opens an IF or LOOP node into child views of its parts. Each Expand hands a table of signs and
 * view makers to one shared helper, which walks the node's properties and adds a child for each
 * match. Storage order, not table order, therefore decides what the user sees first.
 */
#include "CIfInstruction.h"

#include "CEvent.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <initializer_list>

namespace {

struct PartView {
    int sign;
    CEventItem* (*make)(stobject* part);
};

// The parts are found by sign and shown in stored order.
void ExpandParts(CEventItem* holder, std::initializer_list<PartView> views) {
    stobject* node = holder->GetNode();
    // Position 0 ends the walk, so a node without properties gets no children; a part whose sign
    // is not in the table is passed over.
    for (int pos = zvf_get_first_prop_position(node); pos; pos = zvf_get_next_prop_position(node, pos)) {
        stobject* part = zvf_item_by_position(node, pos);
        for (const PartView& view : views)
            if (view.sign == zvf_get_item_sign(part))
                holder->AddChild(view.make(part), nullptr, true);
    }
}

} // namespace

void CIfInstruction::Expand() {
    if (!BeginExpansion())
        return;
    // The condition is stored under Until here as in a loop; only its label differs.
    ExpandParts(this, {{zvid::Until,
                        [](stobject* part) -> CEventItem* { return new CIfandLoopCondition(part, "If"); }},
                       {zvid::Then, [](stobject* part) -> CEventItem* { return new CIfThen(part); }},
                       {zvid::Else, [](stobject* part) -> CEventItem* { return new CIfElse(part); }}});
}

void CLoopInstruction::Expand() {
    if (!BeginExpansion())
        return;
    ExpandParts(this, {{zvid::Until,
                        [](stobject* part) -> CEventItem* { return new CIfandLoopCondition(part, "Until"); }},
                       {zvid::From, [](stobject* part) -> CEventItem* { return new CLoopFrom(part); }},
                       {zvid::Loop, [](stobject* part) -> CEventItem* { return new CLoopBody(part); }}});
}
