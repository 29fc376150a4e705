// reference_expander: one pass that expands the references of a resource file into copies of
// their anchors' actions before a save, or collapses them again after it. A copy holds no anchor
// and no reference: a reference to a nested anchor becomes an expanded reference followed by that
// anchor's copies. The copies of each anchor are made once per pass and compared with what follows
// a reference, so in whatever order the references come, each expansion is inserted once and a
// collapse frees nothing but the copies it would insert. A pass keeps within a budget of items, so
// a hostile file cannot make it copy without end.
#pragma once

#include "AnchorIndex.h"
#include "WorkBudget.h"

#include "zvfileio/objects/compound_stobject.h"

#include <map>
#include <memory>

class zvbase;

class reference_expander {
public:
    explicit reference_expander(zvbase& base);

    // Inserts copies of source's actions into destination after the insert position, which moves
    // past them; the number of items inserted.
    int copy_actions(const stobject* source, stobject* destination);
    // Frees the copies of source's actions that follow the insert position in destination when
    // exactly those follow it; the number of items freed.
    int remove_actions(const stobject* source, stobject* destination);
    void expand_all();
    void collapse_all();

private:
    void expand(stobject* reference);
    void collapse(stobject* reference);
    // Null when the anchor is missing, reaches itself, lies too deep in a chain of references or
    // would take the pass beyond its budget.
    const ordered_stobjects* copies_of_anchor(const stobject* anchor);
    std::unique_ptr<ordered_stobjects> copies_of_list(const compound_stobject& list);
    // A container being copied: its copy and the position of the next child to copy.
    struct Filling {
        const compound_stobject* source = nullptr;
        compound_stobject* into = nullptr;
        int pos = 0;
    };
    void copy_children(const compound_stobject& source, compound_stobject& into);
    // Copies the child at filling's position into its copy and moves past it (and past what
    // expands a reference there); a filling for the copy of a container, or one without a source.
    Filling copy_next(Filling& filling);
    // Copies the reference at pos of source into into; the number of items after it in source
    // that are its own expansion.
    int copy_reference(const compound_stobject& source, int pos, compound_stobject& into);
    bool followed_by(const compound_stobject& list, int pos, const ordered_stobjects& copies) const;
    // Charges the budget for a clone of every item below list; false when it cannot pay.
    bool afford(const compound_stobject& list);
    int insert_copies(const ordered_stobjects& copies, ordered_stobjects& list);
    int free_copies(const ordered_stobjects& copies, ordered_stobjects& list);
    // The insert position, kept within list.
    int clamped_insert_position(const compound_stobject& list);

    zvbase& base;
    AnchorIndex anchors_by_name;
    WorkBudget budget;
    std::map<const stobject*, std::unique_ptr<ordered_stobjects>> anchor_copies;
    int depth = 0;
};
