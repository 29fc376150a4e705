// The exported functions of zvfileio.dll, the only code that reads and writes resource files.
// Every handle is an object of the library: callers keep plain pointers and free nothing.
#pragma once

class zvbase;
class stobject;
class class_forms;
class IdSign;
class name_server;
class CAbstrFile;

extern "C" {

// Resource files. Project types: 0xEFFE Eiffel, 0xCAFE Java.
zvbase* zvf_new_base(const char* new_eif_prj_name, int project_type);
zvbase* zvf_open_base(const char* path);
int zvf_is_text_base(zvbase* zvb);
int zvf_get_project_type(zvbase* zvb);
int zvf_has_prefixes(zvbase* zvb);
void zvf_save_base(zvbase* zvb);
void zvf_saveas_base(zvbase* zvb, const char* path);
void zvf_saveastext_base(zvbase* zvb, const char* path);
void zvf_appendfromtext_base(zvbase* zvb, const char* path);
void zvf_close_base(zvbase* zvb);
zvbase* zvf_set_current_base(zvbase* zvb);
void zvf_set_project_name(zvbase* zvb, const char* new_eif_prj_name);
const char* zvf_get_project_name(zvbase* zvb);
int zvf_get_custom_flag(zvbase* zvb, int mask);
void zvf_set_custom_flag(zvbase* zvb, int mask, int on);
int zvf_get_resource_version(zvbase* zvb);

// Forms and classes.
stobject* zvf_get_form_root(zvbase* zvb);
int zvf_get_form_sign(zvbase* zvb, const char* class_name, int id);
stobject* zvf_get_form(zvbase* zvb, const char* class_name, int id);
int zvf_is_form_id_used(zvbase* zvb, const char* class_name, int id);
void zvf_set_new_id(zvbase* zvb, const char* class_name, int old_id, int new_id);
void zvf_set_new_class_name(zvbase* zvb, const char* old_class_name, const char* new_class_name);
void zvf_set_form_alias(zvbase* zvb, const char* class_name, int id, const char* alias);
stobject* zvf_add_form(zvbase* zvb, const char* class_name, int id, const char* alias);
void zvf_remove_form(zvbase* zvb, stobject* frm);
const char* zvf_get_form_alias(zvbase* zvb, const char* class_name, int id);
const char* zvf_get_class_by_sign(zvbase* zvb, int sign);
int zvf_get_form_id(zvbase* zvb, const char* class_name, int sign);
class_forms* zvf_get_class_forms(zvbase* zvb, const char* class_name);
class_forms* zvf_get_class_handle(zvbase* zvb, const char* class_name);
int zvf_get_class_forms_count(class_forms* class_frm);
int zvf_get_class_forms_sign(class_forms* class_frm, int pos);
int zvf_get_class_count(zvbase* zvb);
int zvf_get_first_class(zvbase* zvb);
int zvf_get_next_class(zvbase* zvb, int pos);
class_forms* zvf_class_item(zvbase* zvb, int pos);
const char* zvf_class_item_name(class_forms* cfrms);
int zvf_get_first_class_form(class_forms* cfrms);
int zvf_get_next_class_form(class_forms* cfrms, int pos);
IdSign* zvf_class_form_item(class_forms* cfrms, int pos);
int zvf_class_form_item_id(IdSign* idsi);
int zvf_class_form_item_sign(IdSign* idsi);
const char* zvf_class_form_item_alias(IdSign* idsi);
void zvf_remove_class(zvbase* zvb, const char* class_name);

// Items: navigation. Tags: 1 ordered, 2 sorted, 10 integer, 11 string, 12 boolean, 13 character,
// 14 double. Positions count from 1; 0 means none.
stobject* zvf_get_prop(stobject* own, int sign);
stobject* zvf_get_sub_prop(stobject* own, const int* signs, int count);
stobject* zvf_get_parent_prop(stobject* p);
int zvf_get_first_prop_position(stobject* own);
int zvf_get_next_prop_position(stobject* own, int pos);
stobject* zvf_item_by_position(stobject* own, int pos);
int zvf_find_item_position(stobject* own, stobject* child);
int zvf_get_item_sign(stobject* p);
int zvf_get_item_tag(stobject* p);
int zvf_get_children_count(stobject* p);

// Items: values. A getter given an item of another kind returns 0 or null; a setter ignores it.
int zvf_get_prop_int(stobject* p);
const char* zvf_get_prop_str(stobject* p);
int zvf_get_prop_boo(stobject* p);
char zvf_get_prop_char(stobject* p);
double zvf_get_prop_double(stobject* p);
void zvf_set_prop_int(stobject* p, int value);
void zvf_set_prop_str(stobject* p, const char* value);
void zvf_set_prop_boo(stobject* p, int value);
void zvf_set_prop_char(stobject* p, char value);
void zvf_set_prop_double(stobject* p, double value);
const char* zvf_get_simple_item_value(stobject* p);
int zvf_set_simple_item_value(stobject* p, const char* value);

// Items: editing. An item outside every container is the caller's until it is added or deleted.
stobject* zvf_create_property(int tag, int sign, const char* value);
stobject* zvf_add_property(stobject* stobj, int tag, int sign, const char* value);
void zvf_add_prop(stobject* stobj, stobject* new_child);
void zvf_insert_at_position(stobject* own, stobject* child_obj, int pos);
int zvf_set_item_sign(stobject* p, int sign);
stobject* zvf_clone_prop(stobject* p);
void zvf_delete_property(stobject* p);
void zvf_remove_property(stobject* p);
void zvf_move_prop(stobject* stobj, int to_first);
void zvf_write_prop(CAbstrFile* pFile, stobject* p);
stobject* zvf_read_prop(CAbstrFile* pFile);

// Anchors and references of the current resource file.
void zvf_add_anchor(stobject* anchor);
void zvf_add_reference(stobject* reference);
int zvf_get_anchors_count(zvbase* zvb);
stobject* zvf_get_anchor_handle(zvbase* zvb, int pos);
stobject* zvf_find_anchor_by_name(const char* name);
void zvf_delete_reference(stobject* reference);
void zvf_delete_anchor(stobject* anchor);
int zvf_copy_actions_without_anchor(stobject* source, stobject* destination);
void zvf_expand_anchors_referenceses(void);
int zvf_remove_actions_without_anchor(stobject* source, stobject* destination);
void zvf_collapse_anchors_references(void);
int zvf_internal_check_sycle(const char* name, stobject* anchor);
int zvf_check_sycle(stobject* actions, stobject* anchor);
int zvf_remove_anchors(stobject* item);
void zvf_remove_anchors_references(zvbase* zvb);
int zvf_internal_remove_anchors_references(stobject* item);

// Name server, name files and constant files.
name_server* zvf_open_name_base(const char* path);
void zvf_save_name_base(name_server* p, const char* path);
int zvf_add_name_to_server(name_server* p, const char* name, int type);
const char* zvf_get_name_by_sign(name_server* p, int sign);
int zvf_get_sign_by_name(name_server* p, const char* name);
void zvf_gen_eif_const_file(name_server* ns, const char* path);
void zvf_gen_c_const_file(name_server* ns, const char* path);
void zvf_remove_name_from_server(name_server* ns, int sign);
int zvf_name_server_get_first(name_server* ns);
int zvf_name_server_get_next(name_server* ns, int pos);
const char* zvf_name_server_item_name(name_server* ns, int pos);
int zvf_name_server_item_sign(name_server* ns, int pos);

} // extern "C"
