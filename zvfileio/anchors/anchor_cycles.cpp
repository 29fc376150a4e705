// The cycle checks walk the anchors that references lead to, each once.
#include "anchor_cycles.h"

#include "AnchorIndex.h"
#include "WorkBudget.h"
#include "anchor_lookup.h"

#include "zvfileio/objects/compound_stobject.h"

#include <set>
#include <vector>

namespace {

// Pushes the anchors that the references below item name; true as soon as one names name, or
// when the budget runs out, since a walk that could not finish cannot rule a cycle out. The items
// are visited in position order an item at a time, so that a tree of any depth is walked on any
// thread's stack.
bool FollowReferences(const AnchorIndex& anchors, const stobject* item, const char* name,
                      std::vector<const stobject*>& pending, WorkBudget* budget) {
    std::vector<const stobject*> below{item};
    while (!below.empty()) {
        const stobject* next = below.back();
        below.pop_back();
        if (budget && !budget->spend(1))
            return true;
        if (const compound_stobject* container = as_compound(next)) {
            for (int pos = container->count(); pos >= 1; --pos)
                below.push_back(container->item_at(pos));
            continue;
        }
        if (next->sign() != sign_reference)
            continue;
        if (same_name(name_of(next), name))
            return true;
        if (const stobject* anchor = anchors.named(name_of(next)))
            pending.push_back(anchor);
    }
    return false;
}

} // namespace

bool reaches_name(const AnchorIndex& anchors, const char* name, const stobject* anchor, WorkBudget* budget) {
    std::vector<const stobject*> pending;
    std::set<const stobject*> visited;
    if (anchor)
        pending.push_back(anchor);
    while (!pending.empty()) {
        const stobject* next = pending.back();
        pending.pop_back();
        if (!visited.insert(next).second || !next->parent())
            continue;
        if (FollowReferences(anchors, next->parent(), name, pending, budget))
            return true;
    }
    return false;
}

bool is_cyclic(const AnchorIndex& anchors, const stobject* anchor, WorkBudget* budget) {
    return reaches_name(anchors, name_of(anchor), anchor, budget);
}

bool makes_cycle(const AnchorIndex& anchors, const stobject* list, const stobject* anchor) {
    if (!anchor)
        return false;
    for (const stobject* around = list; around; around = around->parent()) {
        if (around == anchor->parent())
            return true;
        const stobject* other = anchor_of_list(around);
        if (other &&
            (same_name(name_of(other), name_of(anchor)) || reaches_name(anchors, name_of(other), anchor)))
            return true;
    }
    return false;
}
