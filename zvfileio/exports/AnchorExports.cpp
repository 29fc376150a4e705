// Exports on the anchors and references of the current resource file: registration, lookup,
// deletion, the expansion of references into copies of their anchors' actions around a save, the
// cycle checks, and the strippers that leave a file's inline copies alone.
#include "zvfileio/zvfileio.h"

#include "zvfileio/anchors/AnchorIndex.h"
#include "zvfileio/anchors/anchor_cycles.h"
#include "zvfileio/anchors/anchor_lookup.h"
#include "zvfileio/anchors/reference_expander.h"
#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/zvbase.h"

#include <utility>
#include <vector>

namespace {

// Frees item when its sign is one of the three, it is no container with children and a container
// holds it; 1 when it was freed.
int RemoveIfMarked(stobject* item, int a, int b, int c) {
    int sign = item->sign();
    if ((sign != a && sign != b && sign != c) || !item->parent())
        return 0;
    zvf_delete_property(item);
    return 1;
}

// Frees every item below and including item whose sign is one of the three, a container with
// children excepted; 1 when item itself was freed. The containers are walked with a list of their
// own, so that a tree of any depth a program built is walked on any thread's stack.
int RemoveSigns(stobject* item, int a, int b, int c) {
    compound_stobject* top = as_compound(item);
    if (!top || top->count() == 0)
        return RemoveIfMarked(item, a, b, c);
    std::vector<std::pair<compound_stobject*, int>> pending{{top, top->first_position()}};
    while (!pending.empty()) {
        auto [container, pos] = pending.back();
        if (!pos || pos > container->count()) {
            pending.pop_back();
            continue;
        }
        stobject* child = container->item_at(pos);
        compound_stobject* inner = as_compound(child);
        if (inner && inner->count() > 0) {
            ++pending.back().second;
            pending.emplace_back(inner, inner->first_position());
        } else if (!RemoveIfMarked(child, a, b, c)) {
            // A freed child leaves its place to the next one.
            ++pending.back().second;
        }
    }
    return 0;
}

} // namespace

void zvf_add_anchor(stobject* anchor) {
    if (zvbase* current = zvbase::current(); current && anchor)
        current->register_anchor(anchor);
}

void zvf_add_reference(stobject* reference) {
    if (zvbase* current = zvbase::current(); current && reference)
        current->register_reference(reference);
}

int zvf_get_anchors_count(zvbase*) {
    zvbase* current = zvbase::current();
    return current ? current->anchors.count() : 0;
}

stobject* zvf_get_anchor_handle(zvbase*, int pos) {
    zvbase* current = zvbase::current();
    return current ? current->anchors.item(pos) : nullptr;
}

stobject* zvf_find_anchor_by_name(const char* name) {
    zvbase* current = zvbase::current();
    return current ? anchor_named(*current, name) : nullptr;
}

void zvf_delete_reference(stobject* reference) {
    if (reference)
        zvf_delete_property(reference);
}

void zvf_delete_anchor(stobject* anchor) {
    zvbase* current = zvbase::current();
    if (!anchor)
        return;
    if (current) {
        const char* name = name_of(anchor);
        // Only a string item carries a name, and freeing one frees nothing else: the snapshot
        // holds no freed item.
        for (stobject* reference : current->references.snapshot())
            if (same_name(name_of(reference), name))
                zvf_delete_property(reference);
    }
    compound_stobject* list = anchor->parent();
    int at = list ? list->find_position(anchor) : 0;
    if (at && at < list->count() && list->item_at(at + 1)->sign() == sign_anchor_kind)
        list->remove(list->item_at(at + 1));
    zvf_delete_property(anchor);
}

int zvf_copy_actions_without_anchor(stobject* source, stobject* destination) {
    zvbase* current = zvbase::current();
    return current ? reference_expander(*current).copy_actions(source, destination) : 0;
}

void zvf_expand_anchors_referenceses(void) {
    if (zvbase* current = zvbase::current())
        reference_expander(*current).expand_all();
}

int zvf_remove_actions_without_anchor(stobject* source, stobject* destination) {
    zvbase* current = zvbase::current();
    return current ? reference_expander(*current).remove_actions(source, destination) : 0;
}

void zvf_collapse_anchors_references(void) {
    if (zvbase* current = zvbase::current())
        reference_expander(*current).collapse_all();
}

// Without a current resource file no anchor can be followed by name, so a cycle cannot be ruled
// out: the new reference is refused.
int zvf_internal_check_sycle(const char* name, stobject* anchor) {
    zvbase* current = zvbase::current();
    return current ? reaches_name(AnchorIndex(*current), name, anchor) : 1;
}

int zvf_check_sycle(stobject* actions, stobject* anchor) {
    zvbase* current = zvbase::current();
    return current ? makes_cycle(AnchorIndex(*current), actions, anchor) : 1;
}

int zvf_remove_anchors(stobject* item) {
    return item ? RemoveSigns(item, sign_anchor, sign_anchor_kind, sign_anchor_kind) : 0;
}

int zvf_internal_remove_anchors_references(stobject* item) {
    return item ? RemoveSigns(item, sign_anchor, sign_reference, sign_anchor_kind) : 0;
}

void zvf_remove_anchors_references(zvbase* zvb) {
    if (!zvb)
        return;
    for (int pos = zvb->root.first_position(); pos; pos = zvb->root.next_position(pos))
        zvf_internal_remove_anchors_references(zvb->root.item_at(pos));
}
