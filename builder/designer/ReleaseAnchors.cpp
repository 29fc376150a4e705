/*
 * Deletes the anchors found in a subtree of a form's items, first warning about each one that a
 * reference elsewhere in the form still names. The anchors are gathered before the first is
 * deleted, so the walk never runs over a tree that is changing. Without a form root they are
 * deleted with no warning.
 */
#include "ReleaseAnchors.h"

#include "PropertyIds.h"
#include "Utilities.h"

#include "zvfileio/zvfileio.h"

#include <cstring>
#include <vector>

namespace {

void CollectSigned(stobject* item, int sign, std::vector<stobject*>& found) {
    if (zvf_get_item_sign(item) == sign)
        found.push_back(item);
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        CollectSigned(zvf_item_by_position(item, pos), sign, found);
}

// Climbs the parents from the item; the root of the subtree itself counts as inside.
bool IsInside(stobject* item, stobject* subtree) {
    for (; item; item = zvf_get_parent_prop(item))
        if (item == subtree)
            return true;
    return false;
}

bool IsReferredFromOutside(const char* name, stobject* subtree, stobject* formRoot) {
    std::vector<stobject*> references;
    CollectSigned(formRoot, zvid::Reference, references);
    for (stobject* reference : references) {
        const char* target = zvf_get_prop_str(reference);
        // References from within the subtree do not count, so a widget that refers to its own
        // anchor causes no warning.
        if (target && std::strcmp(target, name) == 0 && !IsInside(reference, subtree))
            return true;
    }
    return false;
}

} // namespace

void ReleaseAnchors(stobject* subtree, zvbase* base, stobject* formRoot) {
    if (!subtree || !base)
        return;
    std::vector<stobject*> anchors;
    CollectSigned(subtree, zvid::Anchor, anchors);
    if (anchors.empty())
        return;
    // The base is made current before any anchor is deleted, and only when there is one to delete.
    zvf_set_current_base(base);
    for (stobject* anchor : anchors) {
        const char* name = zvf_get_prop_str(anchor);
        if (name && formRoot && IsReferredFromOutside(name, subtree, formRoot))
            ShowMessageFmt("Actions of other widgets referred to the anchor \"%s\" of the deleted widget; "
                           "those references are removed.",
                           name, "Delete widget", MB_ICONWARNING);
        zvf_delete_anchor(anchor);
    }
}
