// Anchors by name and by list.
#include "anchor_lookup.h"

#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/zvbase.h"

#include <cstring>

const char* name_of(const stobject* item) {
    const string_stobject* text = dynamic_cast<const string_stobject*>(item);
    return text ? text->value() : nullptr;
}

bool same_name(const char* a, const char* b) {
    // A null name matches nothing, not even another null, so items without text are never taken
    // for a match.
    return a && b && std::strcmp(a, b) == 0;
}

stobject* anchor_named(const zvbase& base, const char* name) {
    for (stobject* anchor : base.anchors.snapshot())
        if (same_name(name_of(anchor), name))
            return anchor;
    return nullptr;
}

stobject* anchor_of_list(const stobject* list) {
    // The cast gives null for a null list as well as for one that isn't ordered, so callers may
    // pass an item's parent unchecked.
    const ordered_stobjects* actions = dynamic_cast<const ordered_stobjects*>(list);
    return actions ? actions->get(sign_anchor) : nullptr;
}
