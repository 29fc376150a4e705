// The class/form table. Class names are compared exactly, byte by byte.
#include "class_server.h"

#include "zvfileio/classlib/Contract.h"

namespace {

// A form always has an alias, so every form saved reads back.
const char* AliasText(const char* alias) {
    return alias ? alias : "";
}

} // namespace

class_forms::~class_forms() {
    // The array frees its slots but not the elements in them, so each form is deleted here first.
    for (int pos = 1; pos <= id_list.count(); ++pos)
        delete id_list.item(pos);
}

IdSign* class_forms::form(int id) const {
    int pos = id_list.search(id);
    return pos > 0 ? id_list.item(pos) : nullptr;
}

IdSign* class_forms::form_with_sign(int sign) const {
    // The list is ordered by id, not by sign, so a binary search can't serve; of several forms
    // with one sign, that of the lowest id is found.
    for (int pos = 1; pos <= id_list.count(); ++pos)
        if (id_list.item(pos)->sign == sign)
            return id_list.item(pos);
    return nullptr;
}

class_server::~class_server() {
    for (int pos = 1; pos <= class_list.count(); ++pos)
        delete class_list.item(pos);
}

class_forms* class_server::class_entry(const char* class_name) const {
    int ndx = class_list.search(String(class_name));
    // A failed search gives a negative insertion place, never 0, hence the test for a positive
    // result.
    return ndx > 0 ? class_list.item(ndx) : nullptr;
}

IdSign* class_server::form_entry(const char* class_name, int id) const {
    class_forms* entry = class_entry(class_name);
    return entry ? entry->form(id) : nullptr;
}

int class_server::add_form(const char* class_name, int id, const char* alias) {
    class_forms* entry = class_entry(class_name);
    if (!entry) {
        entry = new class_forms(class_name);
        class_list.add(entry);
    }
    // The list takes an id once only, so a repeated id stops the process here. Signs come from one
    // counter for all classes: the first form gets 10001, the next 10002, whatever their classes.
    entry->id_list.add(new IdSign(id, next_sign, AliasText(alias)));
    return next_sign++;
}

int class_server::form_sign(const char* class_name, int id) const {
    IdSign* form = form_entry(class_name, id);
    return form ? form->sign : 0;
}

int class_server::free_id(const char* class_name, int id) const {
    class_forms* entry = class_entry(class_name);
    if (!entry || !entry->form(id))
        return id;
    // The list ascends by id, so its last form has the largest. With ids 1, 2 and 7, asking for 5
    // gives 5, while asking for 2 gives 8.
    return entry->id_list.item(entry->id_list.count())->id + 1;
}

void class_server::change_id(const char* class_name, int old_id, int new_id) {
    class_forms* entry = class_entry(class_name);
    ZV_REQUIRE(entry, "ndx > 0");
    IdSign* form = entry->form(old_id);
    ZV_REQUIRE(form, "pos>0");
    // This also refuses a form's own current id, since that id counts as used.
    ZV_REQUIRE(free_id(class_name, new_id) == new_id, "is_form_id_used(new_id)==new_id");
    // The id is the sort key, so it is changed through the list, which moves the form to its new
    // place; setting it directly could break the binary search.
    entry->id_list.change_key(form, new_id);
}

void class_server::rename_class(const char* old_name, const char* new_name) {
    class_forms* entry = class_entry(old_name);
    ZV_REQUIRE(entry, "ndx > 0");
    // A null name leaves the class as it is. With two or more classes, a name already in the
    // table, even the class's own, stops the process.
    if (new_name)
        class_list.change_key(entry, String(new_name));
}

void class_server::set_alias(const char* class_name, int id, const char* alias) {
    class_forms* entry = class_entry(class_name);
    ZV_REQUIRE(entry, "ndx > 0");
    IdSign* form = entry->form(id);
    ZV_REQUIRE(form, "pos>0");
    form->alias = String(AliasText(alias));
}

const char* class_server::alias(const char* class_name, int id) const {
    IdSign* form = form_entry(class_name, id);
    return form ? form->alias.text() : nullptr;
}

IdSign* class_server::first_form_with_sign(int sign, class_forms** owner) const {
    for (int pos = 1; pos <= class_list.count(); ++pos) {
        IdSign* form = class_list.item(pos)->form_with_sign(sign);
        // The owner is written only on success, so callers start it at null.
        if (form && form->id > 0) {
            *owner = class_list.item(pos);
            return form;
        }
    }
    return nullptr;
}

const char* class_server::class_of_sign(int sign) const {
    class_forms* owner = nullptr;
    return first_form_with_sign(sign, &owner) ? owner->name() : nullptr;
}

int class_server::form_id(const char* class_name, int sign) const {
    class_forms* entry = class_entry(class_name);
    IdSign* form = entry ? entry->form_with_sign(sign) : nullptr;
    return form ? form->id : 0;
}

class_forms* class_server::class_at(int pos) const {
    ZV_REQUIRE(pos > 0, "pos > 0");
    ZV_REQUIRE(pos <= count(), "pos <= count()");
    return class_list.item(pos);
}

void class_server::remove_class(const char* class_name) {
    int ndx = class_list.search(String(class_name));
    ZV_REQUIRE(ndx > 0, "ndx > 0");
    // Removal deletes the class entry, whose destructor frees its forms.
    class_list.remove(String(class_name));
}

void class_server::remove_form(int sign) {
    class_forms* owner = nullptr;
    IdSign* form = first_form_with_sign(sign, &owner);
    // The form is found by its address and freed; its class stays in the table even with no forms
    // left.
    if (form)
        owner->id_list.remove_item(form);
}
