// Expansion and collapse of references, and the copies of anchored lists they insert and free.
#include "reference_expander.h"

#include "ItemEquality.h"
#include "anchor_cycles.h"
#include "anchor_lookup.h"

#include "zvfileio/objects/known_objects.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/zvbase.h"

#include <algorithm>
#include <vector>

namespace {

// Chains of references and nesting deeper than any program a developer builds come from a broken
// file; following a chain further would exhaust the stack, since each anchor's copies are made
// while the copies that refer to it are.
constexpr int kMaxDepth = 256;
// The items one pass may visit and copy: a fixed allowance, far beyond the user interface of any
// program, and a few times the items of the tree, so that a file saved expanded, however large,
// collapses and expands again.
constexpr long kPassAllowance = 1L << 22;
constexpr long kPassItemsPerTreeItem = 4;

class DepthStep {
public:
    explicit DepthStep(int& counter) : counter(counter) { ++counter; }
    ~DepthStep() { --counter; }
    DepthStep(const DepthStep&) = delete;
    DepthStep& operator=(const DepthStep&) = delete;

private:
    int& counter;
};

// Counted a container at a time, so that a tree of any depth is counted on any thread's stack.
long ItemsBelow(const compound_stobject& list) {
    long items = 0;
    std::vector<const compound_stobject*> pending{&list};
    while (!pending.empty()) {
        const compound_stobject* next = pending.back();
        pending.pop_back();
        items += next->count();
        for (int pos = next->first_position(); pos; pos = next->next_position(pos))
            if (const compound_stobject* container = as_compound(next->item_at(pos)))
                pending.push_back(container);
    }
    return items;
}

WorkBudget PassBudget(const zvbase& base) {
    return WorkBudget(kPassAllowance + kPassItemsPerTreeItem * ItemsBelow(base.root));
}

} // namespace

reference_expander::reference_expander(zvbase& base)
    : base(base), anchors_by_name(base), budget(kPassAllowance) {}

int reference_expander::copy_actions(const stobject* source, stobject* destination) {
    const compound_stobject* from = dynamic_cast<const compound_stobject*>(source);
    ordered_stobjects* into = dynamic_cast<ordered_stobjects*>(destination);
    if (!from || !into)
        return 0;
    base.insert_position = clamped_insert_position(*into);
    std::unique_ptr<ordered_stobjects> copies = copies_of_list(*from);
    return !budget.exhausted() && afford(*copies) ? insert_copies(*copies, *into) : 0;
}

int reference_expander::remove_actions(const stobject* source, stobject* destination) {
    const compound_stobject* from = dynamic_cast<const compound_stobject*>(source);
    ordered_stobjects* into = dynamic_cast<ordered_stobjects*>(destination);
    if (!from || !into)
        return 0;
    base.insert_position = clamped_insert_position(*into);
    std::unique_ptr<ordered_stobjects> copies = copies_of_list(*from);
    if (budget.exhausted() || !followed_by(*into, base.insert_position, *copies))
        return 0;
    return free_copies(*copies, *into);
}

// Without references a pass has nothing to do, and the budget alone would visit every item.
void reference_expander::expand_all() {
    if (base.references.count() == 0)
        return;
    budget = PassBudget(base);
    for (stobject* reference : base.references.snapshot())
        expand(reference);
}

// Freeing copies can free references that a broken file held inside them; the snapshot is only
// touched for references still known to be expanded, which freed ones are not.
void reference_expander::collapse_all() {
    if (base.references.count() == 0)
        return;
    budget = PassBudget(base);
    for (stobject* reference : base.references.snapshot())
        if (base.expanded_references.erase(reference))
            collapse(reference);
}

void reference_expander::expand(stobject* reference) {
    ordered_stobjects* list = dynamic_cast<ordered_stobjects*>(reference->parent());
    const ordered_stobjects* copies = copies_of_anchor(anchors_by_name.named(name_of(reference)));
    if (!list || !copies)
        return;
    int pos = list->find_position(reference);
    if (base.expanded_references.count(reference) && followed_by(*list, pos, *copies))
        return;
    if (!afford(*copies))
        return;
    base.insert_position = pos;
    insert_copies(*copies, *list);
    base.expanded_references.insert(reference);
}

void reference_expander::collapse(stobject* reference) {
    ordered_stobjects* list = dynamic_cast<ordered_stobjects*>(reference->parent());
    const ordered_stobjects* copies = copies_of_anchor(anchors_by_name.named(name_of(reference)));
    if (!list || !copies)
        return;
    int pos = list->find_position(reference);
    if (!followed_by(*list, pos, *copies))
        return;
    base.insert_position = pos;
    free_copies(*copies, *list);
}

const ordered_stobjects* reference_expander::copies_of_anchor(const stobject* anchor) {
    if (!anchor || !anchor->parent() || depth >= kMaxDepth || budget.exhausted())
        return nullptr;
    auto known = anchor_copies.find(anchor);
    if (known != anchor_copies.end())
        return known->second.get();
    std::unique_ptr<ordered_stobjects> copies;
    if (!is_cyclic(anchors_by_name, anchor, &budget)) {
        DepthStep step(depth);
        copies = copies_of_list(*anchor->parent());
    }
    if (budget.exhausted())
        copies.reset();
    return (anchor_copies[anchor] = std::move(copies)).get();
}

std::unique_ptr<ordered_stobjects> reference_expander::copies_of_list(const compound_stobject& list) {
    auto copies = std::make_unique<ordered_stobjects>();
    copy_children(list, *copies);
    return copies;
}

// A container's copy joins its list empty and is filled after it, a container at a time, so that
// a tree of any depth is copied on any thread's stack; each container open is a level of depth,
// as each anchor in a chain of references is.
void reference_expander::copy_children(const compound_stobject& source, compound_stobject& into) {
    std::vector<Filling> open{{&source, &into, source.first_position()}};
    while (!open.empty()) {
        if (!open.back().pos || !budget.spend(1)) {
            open.pop_back();
            depth -= open.empty() ? 0 : 1;
            continue;
        }
        Filling inner = copy_next(open.back());
        if (inner.source) {
            ++depth;
            open.push_back(inner);
        }
    }
}

// Only action lists, which are ordered, hold anchors and references; in a sorted container they
// are kept like any other item.
reference_expander::Filling reference_expander::copy_next(Filling& filling) {
    const compound_stobject& source = *filling.source;
    const int pos = filling.pos;
    const stobject* item = source.item_at(pos);
    const bool actions = dynamic_cast<const ordered_stobjects*>(&source) != nullptr;
    filling.pos = source.next_position(pos);
    if (actions && (item->sign() == sign_anchor || item->sign() == sign_anchor_kind))
        return {};
    if (actions && item->sign() == sign_reference) {
        filling.pos = source.next_position(pos + copy_reference(source, pos, *filling.into));
        return {};
    }
    const compound_stobject* container = as_compound(item);
    if (!container) {
        filling.into->add(item->clone());
        return {};
    }
    compound_stobject* copy = as_compound(create_item(item->tag(), item->sign()));
    filling.into->add(copy);
    return {container, copy, container->first_position()};
}

int reference_expander::copy_reference(const compound_stobject& source, int pos, compound_stobject& into) {
    const stobject* reference = source.item_at(pos);
    const ordered_stobjects* copies = copies_of_anchor(anchors_by_name.named(name_of(reference)));
    if (!copies || !afford(*copies))
        return 0;
    string_stobject* expanded = new string_stobject(sign_expanded_reference);
    expanded->set_value(name_of(reference));
    into.add(expanded);
    for (int at = copies->first_position(); at; at = copies->next_position(at))
        into.add(copies->item_at(at)->clone());
    bool expanded_here = base.expanded_references.count(reference) && followed_by(source, pos, *copies);
    return expanded_here ? copies->count() : 0;
}

bool reference_expander::followed_by(const compound_stobject& list, int pos,
                                     const ordered_stobjects& copies) const {
    if (pos < 0 || list.count() - pos < copies.count())
        return false;
    for (int at = copies.first_position(); at; at = copies.next_position(at))
        if (!same_item(*list.item_at(pos + at), *copies.item_at(at)))
            return false;
    return true;
}

bool reference_expander::afford(const compound_stobject& list) {
    return budget.spend(ItemsBelow(list));
}

int reference_expander::insert_copies(const ordered_stobjects& copies, ordered_stobjects& list) {
    for (int at = copies.first_position(); at; at = copies.next_position(at))
        list.insert_at(copies.item_at(at)->clone(), ++base.insert_position);
    return copies.count();
}

int reference_expander::free_copies(const ordered_stobjects& copies, ordered_stobjects& list) {
    for (int n = 0; n < copies.count(); ++n) {
        stobject* copy = list.item_at(base.insert_position + 1);
        zvbase::forget_everywhere(copy);
        list.remove(copy);
    }
    return copies.count();
}

int reference_expander::clamped_insert_position(const compound_stobject& list) {
    return std::clamp(base.insert_position, 0, list.count());
}
