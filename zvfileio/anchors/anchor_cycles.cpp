// The cycle checks walk the anchors that references lead to, each once.
#include "anchor_cycles.h"

#include "anchor_lookup.h"

#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/zvbase.h"

#include <set>
#include <vector>

namespace {

// Pushes the anchors that the references below item name; true as soon as one names name.
bool FollowReferences(const zvbase& base, const stobject* item, const char* name,
                      std::vector<const stobject*>& pending) {
    if (const compound_stobject* container = dynamic_cast<const compound_stobject*>(item)) {
        for (int pos = container->first_position(); pos; pos = container->next_position(pos))
            if (FollowReferences(base, container->item_at(pos), name, pending))
                return true;
        return false;
    }
    if (item->sign() != sign_reference)
        return false;
    if (same_name(name_of(item), name))
        return true;
    if (const stobject* next = anchor_named(base, name_of(item)))
        pending.push_back(next);
    return false;
}

} // namespace

bool reaches_name(const zvbase& base, const char* name, const stobject* anchor) {
    std::vector<const stobject*> pending;
    std::set<const stobject*> visited;
    if (anchor)
        pending.push_back(anchor);
    while (!pending.empty()) {
        const stobject* next = pending.back();
        pending.pop_back();
        if (!visited.insert(next).second || !next->parent())
            continue;
        if (FollowReferences(base, next->parent(), name, pending))
            return true;
    }
    return false;
}

bool is_cyclic(const zvbase& base, const stobject* anchor) {
    return reaches_name(base, name_of(anchor), anchor);
}

bool makes_cycle(const zvbase& base, const stobject* list, const stobject* anchor) {
    if (!anchor)
        return false;
    for (const stobject* around = list; around; around = around->parent()) {
        if (around == anchor->parent())
            return true;
        const stobject* other = anchor_of_list(around);
        if (other &&
            (same_name(name_of(other), name_of(anchor)) || reaches_name(base, name_of(other), anchor)))
            return true;
    }
    return false;
}
