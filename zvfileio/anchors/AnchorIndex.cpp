// Anchors by name for a pass over many references.
#include "AnchorIndex.h"

#include "anchor_lookup.h"

#include "zvfileio/zvbase.h"

// Fills the map in one pass: emplace leaves a name already present alone, so the first anchor
// keeps it, and anchors without a name are skipped.
AnchorIndex::AnchorIndex(const zvbase& base) {
    for (stobject* anchor : base.anchors.snapshot())
        if (const char* name = name_of(anchor))
            first_by_name.emplace(name, anchor);
}

stobject* AnchorIndex::named(const char* name) const {
    if (!name)
        return nullptr;
    auto found = first_by_name.find(name);
    return found == first_by_name.end() ? nullptr : found->second;
}
