// Exports on the anchors and references of the current resource file. Expanding references
// into copies of their anchors' actions is not done by this version of the store: the expansion
// and the collapse leave the lists as they are, and a new reference is always taken for a cycle,
// so no reference is made that a later version could not expand.
#include "zvfileio/zvfileio.h"

#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/zvbase.h"

#include <cstring>

namespace {

const char* NameOf(stobject* item) {
    string_stobject* text = dynamic_cast<string_stobject*>(item);
    return text ? text->value() : nullptr;
}

bool SameName(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

// Frees every item below and including item whose sign is one of the three; 1 when item itself
// was freed.
int RemoveSigns(stobject* item, int a, int b, int c) {
    compound_stobject* container = as_compound(item);
    if (container && container->count() > 0) {
        for (int pos = container->first_position(); pos && pos <= container->count();)
            if (!RemoveSigns(container->item_at(pos), a, b, c))
                ++pos;
        return 0;
    }
    int sign = item->sign();
    if ((sign != a && sign != b && sign != c) || !item->parent())
        return 0;
    zvf_delete_property(item);
    return 1;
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
    if (!current || !name)
        return nullptr;
    for (int pos = 1; pos <= current->anchors.count(); ++pos)
        if (SameName(NameOf(current->anchors.item(pos)), name))
            return current->anchors.item(pos);
    return nullptr;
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
        const char* name = NameOf(anchor);
        for (int pos = current->references.count(); pos >= 1; --pos)
            if (SameName(NameOf(current->references.item(pos)), name))
                zvf_delete_property(current->references.item(pos));
    }
    compound_stobject* list = anchor->parent();
    int at = list ? list->find_position(anchor) : 0;
    if (at && at < list->count() && list->item_at(at + 1)->sign() == sign_anchor_kind)
        list->remove(list->item_at(at + 1));
    zvf_delete_property(anchor);
}

int zvf_copy_actions_without_anchor(stobject*, stobject*) {
    return 0;
}

void zvf_expand_anchors_referenceses(void) {}

int zvf_remove_actions_without_anchor(stobject*, stobject*) {
    return 0;
}

void zvf_collapse_anchors_references(void) {}

int zvf_internal_check_sycle(const char*, stobject*) {
    return 1;
}

int zvf_check_sycle(stobject*, stobject*) {
    return 1;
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
