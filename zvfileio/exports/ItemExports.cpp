// Exports on items: navigation, values, editing and single items over a byte stream.
#include "zvfileio/zvfileio.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/known_objects.h"
#include "zvfileio/objects/simple_stobject.h"
#include "zvfileio/streams/CAbstrFile.h"
#include "zvfileio/zvbase.h"

#include <memory>

namespace {

// Items of another kind give null, so a file whose item has an unexpected tag cannot make a
// caller read one value as another.
template <class Item> Item* OfKind(const char* export_name, stobject* p, int tag) {
    // zv_argument_missing must not return, as the next line uses p. The cast there relies on the
    // caller pairing Item with its own tag, such as integer_stobject with tag_integer. The
    // export's name is passed in because __func__ here would name this helper.
    if (!p)
        zv_argument_missing(export_name, "p");
    return p->tag() == tag ? static_cast<Item*>(p) : nullptr;
}

// Adding to a simple item adds to the container that holds it.
compound_stobject* OwnerContainer(const char* export_name, stobject* stobj) {
    if (!stobj)
        zv_argument_missing(export_name, "stobj");
    // A container receives the new child itself, even when it has a parent of its own. Only a
    // simple item falls back to its parent, and one that is in no container fails the check below.
    compound_stobject* container = as_compound(stobj);
    if (!container)
        container = stobj->parent();
    if (!container)
        zv_export_check_failed(export_name, "stobj->parent()");
    return container;
}

// A null value, or an item that is a container, leaves the item as it was created. What
// set_value_text returns is dropped here, while zvf_set_simple_item_value hands it to its caller.
void ApplyText(stobject* item, const char* value) {
    simple_stobject* simple = dynamic_cast<simple_stobject*>(item);
    if (value && simple)
        simple->set_value_text(value);
}

// Single items are copied with the current version, so a black colour stays black.
constexpr int kSingleItemVersion = zvbase::current_resource_version;

} // namespace

stobject* zvf_get_prop(stobject* own, int sign) {
    ZV_REQUIRE_ARG(own);
    compound_stobject* container = as_compound(own);
    return container ? container->get(sign) : nullptr;
}

stobject* zvf_get_sub_prop(stobject* own, const int* signs, int count) {
    ZV_REQUIRE_ARG(own);
    compound_stobject* container = as_compound(own);
    return container ? container->get_sub(signs, count) : nullptr;
}

stobject* zvf_get_parent_prop(stobject* p) {
    ZV_REQUIRE_ARG(p);
    return p->parent();
}

// Starts a walk that zvf_get_next_prop_position continues until it gives 0. A simple item gives 0
// at once, so a loop over its children ends before it begins.
int zvf_get_first_prop_position(stobject* own) {
    ZV_REQUIRE_ARG(own);
    compound_stobject* container = as_compound(own);
    return container ? container->first_position() : 0;
}

int zvf_get_next_prop_position(stobject* own, int pos) {
    ZV_REQUIRE_ARG(own);
    compound_stobject* container = as_compound(own);
    return container ? container->next_position(pos) : 0;
}

// Stricter than the walk: with three children, positions 1 to 3 pass and 0 or 4 fail the check, as
// does an own that is no container.
stobject* zvf_item_by_position(stobject* own, int pos) {
    ZV_REQUIRE_ARG(own);
    compound_stobject* container = as_compound(own);
    ZV_EXPORT_REQUIRE(container && pos >= 1 && pos <= container->count(), "(index >= 1) && (index <= _size)");
    return container->item_at(pos);
}

// Since positions start at 1, 0 is free to say that own is no container or child is null.
int zvf_find_item_position(stobject* own, stobject* child) {
    ZV_REQUIRE_ARG(own);
    compound_stobject* container = as_compound(own);
    return container && child ? container->find_position(child) : 0;
}

int zvf_get_item_sign(stobject* p) {
    ZV_REQUIRE_ARG(p);
    return p->sign();
}

int zvf_get_item_tag(stobject* p) {
    ZV_REQUIRE_ARG(p);
    return p->tag();
}

int zvf_get_children_count(stobject* p) {
    ZV_REQUIRE_ARG(p);
    compound_stobject* container = as_compound(p);
    return container ? container->count() : 0;
}

// An item of another kind reads as 0, just like a stored 0. A caller that must tell them apart
// asks zvf_get_item_tag first.
int zvf_get_prop_int(stobject* p) {
    integer_stobject* item = OfKind<integer_stobject>(__func__, p, tag_integer);
    return item ? item->value : 0;
}

const char* zvf_get_prop_str(stobject* p) {
    string_stobject* item = OfKind<string_stobject>(__func__, p, tag_string);
    return item ? item->value() : nullptr;
}

int zvf_get_prop_boo(stobject* p) {
    boolean_stobject* item = OfKind<boolean_stobject>(__func__, p, tag_boolean);
    return item ? item->value : 0;
}

char zvf_get_prop_char(stobject* p) {
    character_stobject* item = OfKind<character_stobject>(__func__, p, tag_character);
    return item ? item->value : 0;
}

double zvf_get_prop_double(stobject* p) {
    double_stobject* item = OfKind<double_stobject>(__func__, p, tag_double);
    return item ? item->value : 0.0;
}

void zvf_set_prop_int(stobject* p, int value) {
    if (integer_stobject* item = OfKind<integer_stobject>(__func__, p, tag_integer))
        item->value = value;
}

// Neither an item of another kind nor a null value changes anything, and the caller is not told.
void zvf_set_prop_str(stobject* p, const char* value) {
    string_stobject* item = OfKind<string_stobject>(__func__, p, tag_string);
    if (item && value)
        item->set_value(value);
}

void zvf_set_prop_boo(stobject* p, int value) {
    // Any nonzero value is stored as true, so setting 5 reads back as 1.
    if (boolean_stobject* item = OfKind<boolean_stobject>(__func__, p, tag_boolean))
        item->value = value != 0;
}

void zvf_set_prop_char(stobject* p, char value) {
    if (character_stobject* item = OfKind<character_stobject>(__func__, p, tag_character))
        item->value = value;
}

void zvf_set_prop_double(stobject* p, double value) {
    if (double_stobject* item = OfKind<double_stobject>(__func__, p, tag_double))
        item->value = value;
}

const char* zvf_get_simple_item_value(stobject* p) {
    ZV_REQUIRE_ARG(p);
    simple_stobject* simple = dynamic_cast<simple_stobject*>(p);
    return simple ? simple->value_text() : nullptr;
}

int zvf_set_simple_item_value(stobject* p, const char* value) {
    ZV_REQUIRE_ARG(p);
    simple_stobject* simple = dynamic_cast<simple_stobject*>(p);
    // The value is checked even when p is a container, so a null value fails there too instead of
    // giving 0.
    ZV_EXPORT_REQUIRE(value, "val");
    return simple ? simple->set_value_text(value) : 0;
}

// The new item is in no container, so it belongs to the caller until zvf_add_prop or
// zvf_insert_at_position hands it to one, or zvf_delete_property frees it.
stobject* zvf_create_property(int tag, int sign, const char* value) {
    stobject* new_child = create_item(tag, sign);
    ZV_EXPORT_REQUIRE(new_child, "new_child");
    ApplyText(new_child, value);
    return new_child;
}

stobject* zvf_add_property(stobject* stobj, int tag, int sign, const char* value) {
    // The container is found before the item is created, so a failed check here leaves no item
    // without an owner.
    compound_stobject* container = OwnerContainer(__func__, stobj);
    stobject* new_child = create_item(tag, sign);
    container->add(new_child);
    ApplyText(new_child, value);
    return new_child;
}

void zvf_add_prop(stobject* stobj, stobject* new_child) {
    compound_stobject* container = OwnerContainer(__func__, stobj);
    ZV_REQUIRE_ARG(new_child);
    container->add(new_child);
}

void zvf_insert_at_position(stobject* own, stobject* child_obj, int pos) {
    ZV_REQUIRE_ARG(own);
    compound_stobject* container = as_compound(own);
    ZV_EXPORT_REQUIRE(container, "own");
    ZV_EXPORT_REQUIRE(child_obj, "new_child");
    // Only an ordered container honours pos, and it gets the value without a range check in this
    // export.
    if (ordered_stobjects* ordered = dynamic_cast<ordered_stobjects*>(container)) {
        ordered->insert_at(child_obj, pos);
        return;
    }
    // A sorted container places every child by its sign, whatever position is asked for.
    ZV_EXPORT_REQUIRE(pos > 0, "pos > 0");
    // One past the last child is allowed, meaning the end: with three children, 1 to 4 pass. The
    // child still goes where its sign puts it.
    ZV_EXPORT_REQUIRE(pos <= container->count() + 1, "pos <= count()+1");
    container->add(child_obj);
}

int zvf_set_item_sign(stobject* p, int sign) {
    ZV_REQUIRE_ARG(p);
    // The change goes through the parent because a sorted container places its children by sign,
    // and a sign set behind its back would break that order. An item in no container keeps its
    // sign and gives 0.
    return p->parent() ? p->parent()->change_sign(p, sign) : 0;
}

stobject* zvf_clone_prop(stobject* p) {
    ZV_REQUIRE_ARG(p);
    return p->clone();
}

// An item in no container is its holder's, so deleting it frees it. The open resource files
// forget the anchors and references it frees, so their lists never point at freed items.
void zvf_delete_property(stobject* p) {
    ZV_REQUIRE_ARG(p);
    ZV_EXPORT_REQUIRE(!dynamic_cast<form_root*>(p), "p is no root");
    // This must come before the item is freed, while it and the items below it can still be looked
    // at.
    zvbase::forget_everywhere(p);
    if (p->parent())
        p->parent()->remove(p);
    else
        delete p;
}

// Takes the item out without freeing it, so the caller owns it afterwards and may add it elsewhere
// or pass it to zvf_delete_property. The resource files are not told to forget it, unlike on
// deletion.
void zvf_remove_property(stobject* p) {
    ZV_REQUIRE_ARG(p);
    compound_stobject* oo = p->parent();
    ZV_EXPORT_REQUIRE(oo, "oo");
    // The cast in the else branch relies on every container being either ordered or sorted; a
    // third kind would need a branch of its own.
    if (ordered_stobjects* ordered = dynamic_cast<ordered_stobjects*>(oo))
        ordered->detach(p);
    else
        static_cast<sorted_stobjects*>(oo)->detach(p);
}

void zvf_move_prop(stobject* stobj, int to_first) {
    ZV_REQUIRE_ARG(stobj);
    // An item without a parent and one in a sorted container are both left alone: the cast gives
    // null for each.
    if (ordered_stobjects* ordered = dynamic_cast<ordered_stobjects*>(stobj->parent()))
        ordered->move_to_end(stobj, to_first);
}

// The payload of a container holding just this item, as a copy of items travels.
void zvf_write_prop(CAbstrFile* pFile, stobject* p) {
    ZV_REQUIRE_ARG(pFile);
    ZV_REQUIRE_ARG(p);
    // The count of one, the tag and the sign must go out in this order ahead of the item's own
    // data, because zvf_read_prop reads the stream back as the payload of a container.
    pFile->WriteInt(1);
    pFile->WriteByte(p->tag());
    pFile->WriteInt(p->sign());
    // The item is read back inside a holder, which is one level of nesting.
    if (const compound_stobject* container = as_compound(p))
        container->write_payload(*pFile, 1);
    else
        p->write_binary(*pFile);
}

stobject* zvf_read_prop(CAbstrFile* pFile) {
    ZV_REQUIRE_ARG(pFile);
    // A temporary container does the reading, so the stream needs no format of its own for single
    // items. Only its first item is handed out.
    ordered_stobjects holder;
    holder.read_binary(*pFile, kSingleItemVersion);
    // The stream comes from outside (the clipboard): an empty payload is a format error.
    if (holder.count() == 0)
        throw new mexception(mexception::ReadingFile, -1);
    stobject* result = holder.item_at(1);
    // Without this step the item would still belong to the local holder and go with it when the
    // function returns. From here on the caller owns it.
    holder.detach(result);
    // With no current resource file the item is still returned, but it is registered nowhere.
    if (zvbase* current = zvbase::current())
        current->register_read_items(result);
    return result;
}
