// Action program shapes and position rules.
#include "ActionLayout.h"

#include "FormLayout.h"

#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <initializer_list>

using namespace zvid;

namespace itemlayout {
namespace {

// Builds the instructions of action programs and puts them in their places in the lists, which are
// told apart by their signs. The New functions make instructions that stand in no list yet;
// MayHold tells whether a list accepts a sign, but the insertion functions don't ask it, so that
// check is the caller's. Positions count from 1. Insertion at the top goes through TopPosition,
// which leaves an anchor and its kind together as items 1 and 2.
bool IsBooleanListSign(int sign) {
    return sign == Until || sign == IsValid || sign == IsVisible || sign == IsEnabled || sign == IsChecked;
}

bool IsControlPartSign(int sign) {
    return sign == Then || sign == Else || sign == From || sign == Loop;
}

// Climbs from the list through if and loop parts until some other item decides. A Then list in an
// if inside a Rescue gives true; an Until list ends the climb at once, since it is no control
// part.
bool IsInsideRescue(stobject* list) {
    for (stobject* item = list; item; item = zvf_get_parent_prop(item)) {
        const int sign = zvf_get_item_sign(item);
        if (sign == Rescue)
            return true;
        if (!IsControlPartSign(sign) && sign != IfInstruction && sign != LoopInstruction)
            return false;
    }
    return false;
}

bool IsStateList(stobject* list) {
    stobject* parent = zvf_get_parent_prop(list);
    return parent && zvf_get_item_sign(parent) == State;
}

stobject* NewContainer(int sign, int tag) {
    return zvf_create_property(tag, sign, nullptr);
}

// Appends when the position lies past the last item, so position 1 works in an empty list and
// position 3 in a list of just the anchor pair.
void InsertAt(stobject* list, stobject* instruction, int position) {
    if (position > zvf_get_children_count(list))
        zvf_add_prop(list, instruction);
    else
        zvf_insert_at_position(list, instruction, position);
}

} // namespace

ListKind ListKindOf(stobject* list) {
    return IsBooleanListSign(zvf_get_item_sign(list)) ? ListKind::Booleans : ListKind::Procedures;
}

bool IsAnchored(stobject* list) {
    return zvf_get_children_count(list) > 0 && zvf_get_item_sign(zvf_item_by_position(list, 1)) == Anchor;
}

int TopPosition(stobject* list) {
    return IsAnchored(list) ? 3 : 1;
}

stobject* FindRescue(stobject* list) {
    return zvf_get_prop(list, Rescue);
}

bool MayHold(stobject* list, int sign) {
    const int listSign = zvf_get_item_sign(list);
    const bool booleans = ListKindOf(list) == ListKind::Booleans;
    switch (sign) {
    case Callback:
    case Comment:
    case Anchor:
    case AnchorKind:
    case Reference:
        return true;
    case SetFocus:
        // Among boolean lists only those directly under a State item take a SetFocus. An Until
        // list hangs under an if or a loop and is refused.
        return !booleans || IsStateList(list);
    case IfInstruction:
    case LoopInstruction:
        return !booleans;
    case Rescue:
        // A list takes one rescue clause, and neither a part of an if or loop nor a rescue clause
        // itself takes one directly.
        return !booleans && !IsControlPartSign(listSign) && listSign != Rescue && !FindRescue(list);
    case Retry:
        return !booleans && IsInsideRescue(list);
    default:
        return false;
    }
}

stobject* NewIf() {
    stobject* instruction = NewContainer(IfInstruction, SortedTag);
    for (int part : {Until, Then, Else})
        zvf_add_property(instruction, OrderedTag, part, nullptr);
    return instruction;
}

stobject* NewLoop() {
    stobject* instruction = NewContainer(LoopInstruction, SortedTag);
    for (int part : {From, Until, Loop})
        zvf_add_property(instruction, OrderedTag, part, nullptr);
    return instruction;
}

stobject* NewRescue() {
    return NewContainer(Rescue, OrderedTag);
}

stobject* NewRetry() {
    return NewContainer(Retry, BooleanTag);
}

stobject* NewComment(const char* text) {
    stobject* comment = NewContainer(Comment, StringTag);
    zvf_set_prop_str(comment, text);
    return comment;
}

stobject* NewSetFocus() {
    stobject* instruction = NewContainer(SetFocus, OrderedTag);
    stobject* argument = zvf_add_property(instruction, OrderedTag, Argument, nullptr);
    AddString(argument, ClassName, "INTEGER");
    AddString(argument, ArgumentName, "widget index");
    return instruction;
}

void AppendInstruction(stobject* list, stobject* instruction) {
    // The rescue clause is taken out and added again behind the new item, so it ends up last. Its
    // pointer is used again after the removal.
    stobject* rescue = FindRescue(list);
    if (rescue)
        zvf_remove_property(rescue);
    zvf_add_prop(list, instruction);
    if (rescue)
        zvf_add_prop(list, rescue);
}

void InsertMoved(stobject* list, stobject* instruction, stobject* target) {
    const int position = target ? zvf_find_item_position(list, target) + 1 : TopPosition(list);
    InsertAt(list, instruction, position);
}

void AddAnchorPair(stobject* list, const char* name, ListKind kind) {
    stobject* anchor = zvf_create_property(StringTag, Anchor, nullptr);
    zvf_set_prop_str(anchor, name);
    stobject* anchorKind = zvf_create_property(StringTag, AnchorKind, nullptr);
    zvf_set_prop_str(anchorKind, kind == ListKind::Booleans ? "B" : "P");
    // The anchor has to go in first. A list with one item X becomes anchor, X and then anchor,
    // kind, X; the other way round, X would end up between the two.
    InsertAt(list, anchor, 1);
    InsertAt(list, anchorKind, 2);
    zvf_add_anchor(anchor);
}

stobject* InsertReference(stobject* list, const char* name, stobject* selected) {
    stobject* reference = zvf_create_property(StringTag, Reference, nullptr);
    zvf_set_prop_str(reference, name);
    const int selectedSign = selected ? zvf_get_item_sign(selected) : 0;
    // Right behind an anchor at position 1 is position 2, which would split the pair, so a
    // selected anchor or kind leads to TopPosition instead, which is 3.
    if (!selected || selectedSign == Anchor || selectedSign == AnchorKind)
        InsertAt(list, reference, TopPosition(list));
    else
        InsertMoved(list, reference, selected);
    zvf_add_reference(reference);
    return reference;
}

} // namespace itemlayout
