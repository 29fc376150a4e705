// Exports on the class/form table of a resource file.
#include "zvfileio/zvfileio.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/zvbase.h"

// Expands to two statements and leaves the last semicolon to the caller. It must not be the body
// of an if without braces, where only the first check would depend on the condition.
#define REQUIRE_BASE_AND_CLASS(zvb, class_name)                                                              \
    ZV_REQUIRE_ARG(zvb);                                                                                     \
    ZV_REQUIRE_ARG(class_name)

// The root is a member of the base, so it lives exactly as long as the base and is not the
// caller's to delete.
stobject* zvf_get_form_root(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return &zvb->root;
}

int zvf_get_form_sign(zvbase* zvb, const char* class_name, int id) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    return zvb->classes.form_sign(class_name, id);
}

stobject* zvf_get_form(zvbase* zvb, const char* class_name, int id) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    return zvb->form(class_name, id);
}

int zvf_is_form_id_used(zvbase* zvb, const char* class_name, int id) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    return zvb->classes.free_id(class_name, id);
}

void zvf_set_new_id(zvbase* zvb, const char* class_name, int old_id, int new_id) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    zvb->classes.change_id(class_name, old_id, new_id);
}

void zvf_set_new_class_name(zvbase* zvb, const char* old_class_name, const char* new_class_name) {
    ZV_REQUIRE_ARG(zvb);
    ZV_REQUIRE_ARG(old_class_name);
    zvb->classes.rename_class(old_class_name, new_class_name);
}

void zvf_set_form_alias(zvbase* zvb, const char* class_name, int id, const char* alias) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    zvb->classes.set_alias(class_name, id, alias);
}

stobject* zvf_add_form(zvbase* zvb, const char* class_name, int id, const char* alias) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    return zvb->add_form(class_name, id, alias);
}

void zvf_remove_form(zvbase* zvb, stobject* frm) {
    ZV_REQUIRE_ARG(zvb);
    ZV_REQUIRE_ARG(frm);
    zvb->remove_form(frm);
}

const char* zvf_get_form_alias(zvbase* zvb, const char* class_name, int id) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    return zvb->classes.alias(class_name, id);
}

const char* zvf_get_class_by_sign(zvbase* zvb, int sign) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->classes.class_of_sign(sign);
}

int zvf_get_form_id(zvbase* zvb, const char* class_name, int sign) {
    REQUIRE_BASE_AND_CLASS(zvb, class_name);
    return zvb->classes.form_id(class_name, sign);
}

// A null class name is answered with null here, while most exports that take one check it as a
// required argument. A caller can thus probe for a class without testing the name first.
class_forms* zvf_get_class_forms(zvbase* zvb, const char* class_name) {
    ZV_REQUIRE_ARG(zvb);
    return class_name ? zvb->classes.class_entry(class_name) : nullptr;
}

class_forms* zvf_get_class_handle(zvbase* zvb, const char* class_name) {
    return zvf_get_class_forms(zvb, class_name);
}

int zvf_get_class_forms_count(class_forms* class_frm) {
    ZV_REQUIRE_ARG(class_frm);
    return class_frm->id_list.count();
}

int zvf_get_class_forms_sign(class_forms* class_frm, int pos) {
    ZV_REQUIRE_ARG(class_frm);
    return class_frm->id_list.item(pos)->id;
}

// Together with the next two exports this gives a walk over the classes by positions that start at
// 1, with 0 as the end mark.
int zvf_get_class_count(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->classes.count();
}

int zvf_get_first_class(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->classes.count() > 0 ? 1 : 0;
}

// With three classes, 1 gives 2, 2 gives 3 and 3 gives 0, which ends the walk. Position 0 gives 1,
// the same as zvf_get_first_class, and a negative position gives 0. The count is read anew on each
// call, so a change to the table during a walk moves its end.
int zvf_get_next_class(zvbase* zvb, int pos) {
    ZV_REQUIRE_ARG(zvb);
    return pos >= 0 && pos < zvb->classes.count() ? pos + 1 : 0;
}

class_forms* zvf_class_item(zvbase* zvb, int pos) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->classes.class_at(pos);
}

const char* zvf_class_item_name(class_forms* cfrms) {
    ZV_REQUIRE_ARG(cfrms);
    return cfrms->name();
}

int zvf_get_first_class_form(class_forms* cfrms) {
    ZV_REQUIRE_ARG(cfrms);
    return cfrms->id_list.count() > 0 ? 1 : 0;
}

// The same walk as over the classes: in a class with a single form the first position is 1 and the
// next one is 0.
int zvf_get_next_class_form(class_forms* cfrms, int pos) {
    ZV_REQUIRE_ARG(cfrms);
    return pos >= 0 && pos < cfrms->id_list.count() ? pos + 1 : 0;
}

// The entry stays in the class's list; the three exports below read its fields through this
// pointer, so it must not be used once the form or its class is removed.
IdSign* zvf_class_form_item(class_forms* cfrms, int pos) {
    ZV_REQUIRE_ARG(cfrms);
    return cfrms->id_list.item(pos);
}

int zvf_class_form_item_id(IdSign* idsi) {
    ZV_REQUIRE_ARG(idsi);
    return idsi->id;
}

int zvf_class_form_item_sign(IdSign* idsi) {
    ZV_REQUIRE_ARG(idsi);
    return idsi->sign;
}

// This is the entry's own text and not a copy, so it must be copied if it is to outlive a change
// of the alias.
const char* zvf_class_form_item_alias(IdSign* idsi) {
    ZV_REQUIRE_ARG(idsi);
    return idsi->alias.text();
}

void zvf_remove_class(zvbase* zvb, const char* class_name) {
    ZV_REQUIRE_ARG(zvb);
    // The test for null comes first, so class_entry is never asked for a null name. An unknown
    // class fails the same check, before remove_class is reached.
    ZV_EXPORT_REQUIRE(class_name && zvb->classes.class_entry(class_name), "ndx > 0");
    zvb->classes.remove_class(class_name);
}
