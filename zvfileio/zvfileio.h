/* The exported functions of zvfileio.dll, the only code that reads and writes resource files.
   Plain C (C99 and later) and C++ alike; every handle is an opaque object of the library: callers
   keep plain pointers and free nothing.

   The library keeps process-wide state without locks (the current resource file, the texts it
   hands out): call it from one thread at a time. Texts are bytes in the code page of the program
   that shows them (the system's ANSI code page for the designer and the run time, whose windows
   take them through the A functions); the store neither converts nor checks them, so a UTF-8 text
   comes back as it went in but a form shows it as other characters.

   A null handle where a function names one (zvb, own, stobj, p, pFile, class_frm, cfrms, idsi, ns)
   fails a contract check: a box names the function and the argument ("zvf_get_prop: NULL was
   given for the argument own"), and the process stops. Lookups that find nothing return null or 0 and never
   raise.

   Failures that leave a function, for C++ callers (a C caller cannot catch them: it calls these
   only where they cannot fail, or through a C++ layer of its own), in three kinds:
   - file_exception* (zvfileio/exceptions/file_exception.h): a stream failed; code 1 read, 2 write,
     3 past the end, 5 no memory (4, a string longer than 4095 bytes, is never raised: texts of any
     length are read); value: the system error code;
   - mexception* (zvfileio/exceptions/mexception.h): a format error; code 8 a tag of no item kind
     (value: the tag), code 9 a file that could not be read (value: the line of a text file, or the
     system error code, or -1; the message says which, and what stopped the read), code 10 a tree
     nested deeper than the store writes and reads (value: that depth, 1000 levels of containers,
     the file's root and a form the first two);
   - unsigned: the system error code of a file that could not be created or opened.
   The two classes are thrown as pointers to new objects, which the catcher deletes:
     try { zvf_saveas_base(zvb, path); } catch (file_exception* e) { ...; delete e; }
     catch (unsigned error) { ... }
   Each function that can raise says so below; zvf_open_base catches everything and returns null. */
#pragma once

#ifdef __cplusplus
class zvbase;
class stobject;
class class_forms;
class IdSign;
class name_server;
class CAbstrFile;
extern "C" {
#else
typedef struct zvbase zvbase;
typedef struct stobject stobject;
typedef struct class_forms class_forms;
typedef struct IdSign IdSign;
typedef struct name_server name_server;
typedef struct CAbstrFile CAbstrFile;
#endif

/* Resource files. Project types: 0xEFFE Eiffel, 0xCAFE Java. */
/* A new empty file in memory, not made current; a null name stops the process. */
zvbase* zvf_new_base(const char* new_eif_prj_name, int project_type);
/* Reads a binary or text file and makes it current; null (and no current file) when it fails,
   zvf_get_open_failure then saying why. A text file may begin with a UTF-8 byte-order mark. */
zvbase* zvf_open_base(const char* path);
/* Why the last zvf_open_base that returned null failed, as one line: the path, then the system's
   message and code for a file that could not be opened or read, or the line of a text file that
   stopped the read and its word ("...: no resource file this store reads (Reading file, Line: 9,
   "Forn" where "Form" or "end" was expected)"). Empty after an open that succeeded; valid until
   the next zvf_open_base. */
const char* zvf_get_open_failure(void);
int zvf_is_text_base(zvbase* zvb);
int zvf_get_project_type(zvbase* zvb);
int zvf_has_prefixes(zvbase* zvb);
/* The saves write a copy beside the target ("own.zvf.~zv1a2b3c4d.tmp") and put it in the target's
   place once whole, so a failed or killed save leaves the old file; each save first removes the
   copies that earlier saves into that folder left. A tree nested too deep raises mexception* code
   10 before the target is touched. */
/* Saves in the binary format to the file it was read from, whatever format that file had: a file
   read from text becomes binary (zvf_saveastext_base keeps it text); raises unsigned,
   file_exception* or mexception* code 10. */
void zvf_save_base(zvbase* zvb);
/* Saves in the binary format to path; raises unsigned, file_exception* or mexception* code 10. */
void zvf_saveas_base(zvbase* zvb, const char* path);
/* Saves in the text format to path; raises unsigned, file_exception* or mexception* code 10. */
void zvf_saveastext_base(zvbase* zvb, const char* path);
/* Adds the classes and forms of a text file; any failure raises mexception* code 9. */
void zvf_appendfromtext_base(zvbase* zvb, const char* path);
/* Frees the file and every item in it; the current file becomes none when it was this one. */
void zvf_close_base(zvbase* zvb);
/* Makes the file (or none, for null) current, where anchors and references register; gives it back. */
zvbase* zvf_set_current_base(zvbase* zvb);
void zvf_set_project_name(zvbase* zvb, const char* new_eif_prj_name);
const char* zvf_get_project_name(zvbase* zvb);
/* 1 when any bit of the mask is set, else 0. */
int zvf_get_custom_flag(zvbase* zvb, int mask);
/* Sets (on non-zero) or clears the mask's bits. */
void zvf_set_custom_flag(zvbase* zvb, int mask, int on);
/* The version word the file was read with; 0 for a file never read. */
int zvf_get_resource_version(zvbase* zvb);

/* Forms and classes. A class's forms are numbered by id (the number a program shows a form by);
   each form also has a sign, its key under the form root. */
/* The container of every form, keyed by form sign. */
stobject* zvf_get_form_root(zvbase* zvb);
/* 0 when the class has no form of that id. */
int zvf_get_form_sign(zvbase* zvb, const char* class_name, int id);
/* The form's container, or null. */
stobject* zvf_get_form(zvbase* zvb, const char* class_name, int id);
/* Not a yes or no, despite its name: a free id, id itself when free, else the class's largest
   id + 1. */
int zvf_is_form_id_used(zvbase* zvb, const char* class_name, int id);
/* The class and old id must exist and the new id must be free; else the process stops. */
void zvf_set_new_id(zvbase* zvb, const char* class_name, int old_id, int new_id);
/* The old class must exist; else the process stops. */
void zvf_set_new_class_name(zvbase* zvb, const char* old_class_name, const char* new_class_name);
/* The class and id must exist; else the process stops. */
void zvf_set_form_alias(zvbase* zvb, const char* class_name, int id, const char* alias);
/* A new empty form container under the next form sign (the class is made when missing). The run
   time shows a form or widget only once it has its ZV_Size rectangle and its window settings
   (zvnames.h: ZV_Properties, ZV_Window with ZV_Style, ZV_ExStyle, ZV_Color and, for a widget,
   ZV_Font with ZV_FontName, ZV_Size, ZV_Style and ZV_Color). */
stobject* zvf_add_form(zvbase* zvb, const char* class_name, int id, const char* alias);
/* Drops the form's entry and frees its container. */
void zvf_remove_form(zvbase* zvb, stobject* frm);
/* Null when there is none. */
const char* zvf_get_form_alias(zvbase* zvb, const char* class_name, int id);
/* Null when no class has a form of that sign. */
const char* zvf_get_class_by_sign(zvbase* zvb, int sign);
/* 0 when the class has no form of that sign. */
int zvf_get_form_id(zvbase* zvb, const char* class_name, int sign);
/* Null when the class has no forms; zvf_get_class_handle is the same function. */
class_forms* zvf_get_class_forms(zvbase* zvb, const char* class_name);
class_forms* zvf_get_class_handle(zvbase* zvb, const char* class_name);
int zvf_get_class_forms_count(class_forms* class_frm);
/* The id (not the sign) of the form at that position, in id order from 1. */
int zvf_get_class_forms_sign(class_forms* class_frm, int pos);
int zvf_get_class_count(zvbase* zvb);
/* Classes are walked by position in name order: first 1 (0 when there is none), then next
   pos + 1 while below the count (else 0), and zvf_class_item at each; a position out of range
   stops the process. */
int zvf_get_first_class(zvbase* zvb);
int zvf_get_next_class(zvbase* zvb, int pos);
class_forms* zvf_class_item(zvbase* zvb, int pos);
const char* zvf_class_item_name(class_forms* cfrms);
/* A class's forms are walked alike, in id order. */
int zvf_get_first_class_form(class_forms* cfrms);
int zvf_get_next_class_form(class_forms* cfrms, int pos);
IdSign* zvf_class_form_item(class_forms* cfrms, int pos);
int zvf_class_form_item_id(IdSign* idsi);
int zvf_class_form_item_sign(IdSign* idsi);
const char* zvf_class_form_item_alias(IdSign* idsi);
/* The class must exist, else the process stops; its form containers stay under the root. */
void zvf_remove_class(zvbase* zvb, const char* class_name);

/* Items: navigation. Tags: 1 ordered, 2 sorted, 10 integer, 11 string, 12 boolean, 13 character,
   14 double (ZV_TAG_* in zvnames.h). Positions count from 1; 0 means none. A simple item (tags 10
   to 14) has no children: the functions that look for children give null or 0 for it. */
/* The first child with that sign (a sorted container finds it by binary search), or null. */
stobject* zvf_get_prop(stobject* own, int sign);
/* The item at the path of count signs below own, or null as soon as a step is missing. */
stobject* zvf_get_sub_prop(stobject* own, const int* signs, int count);
/* The container that holds the item, or null. */
stobject* zvf_get_parent_prop(stobject* p);
/* Children are walked by position: first 1 (0 when there is none), then next pos + 1 while below
   the count (else 0), and zvf_item_by_position at each; a position out of range stops the process. */
int zvf_get_first_prop_position(stobject* own);
int zvf_get_next_prop_position(stobject* own, int pos);
stobject* zvf_item_by_position(stobject* own, int pos);
/* The child's position, or 0. */
int zvf_find_item_position(stobject* own, stobject* child);
int zvf_get_item_sign(stobject* p);
int zvf_get_item_tag(stobject* p);
/* 0 for a simple item. */
int zvf_get_children_count(stobject* p);

/* Items: values. A getter given an item of another kind returns 0 or null; a setter ignores it.
   Texts handed out belong to the item and live until it changes or is freed; texts handed in are
   copied. */
int zvf_get_prop_int(stobject* p);
const char* zvf_get_prop_str(stobject* p);
/* 0 or 1. */
int zvf_get_prop_boo(stobject* p);
char zvf_get_prop_char(stobject* p);
double zvf_get_prop_double(stobject* p);
void zvf_set_prop_int(stobject* p, int value);
/* A null text leaves the value as it was. */
void zvf_set_prop_str(stobject* p, const char* value);
/* Any non-zero value stores 1. */
void zvf_set_prop_boo(stobject* p, int value);
void zvf_set_prop_char(stobject* p, char value);
void zvf_set_prop_double(stobject* p, double value);
/* A simple item's value as text; null for a container. */
const char* zvf_get_simple_item_value(stobject* p);
/* Sets a simple item's value from its text: 1 stored, 0 refused. A string takes any text; an
   integer, a boolean, a character or a double refuses an empty text. An integer reads the number
   that begins the text and ignores the rest ("12abc" stores 12), in the base its start names
   ("0x10" stores 16, "010" 8, "-5" -5), a text that begins with no number as 0 ("abc" stores 0 and
   gives 1), and refuses one out of range; a boolean takes "true" or "false" in any case alone; a
   character its first one; a double refuses a number out of range. A container refuses every
   text. A null text stops the process. */
int zvf_set_simple_item_value(stobject* p, const char* value);

/* Items: editing. An item outside every container is the caller's until it is added or deleted. */
/* A new item of that tag and sign in no container, its value set from the text when it is a simple
   item and the text is not null (a boolean item starts as 1); a tag of no item kind raises
   mexception* code 8. */
stobject* zvf_create_property(int tag, int sign, const char* value);
/* The same, added to the container stobj, or to the container that holds stobj when it is a simple
   item; raises as zvf_create_property. */
stobject* zvf_add_property(stobject* stobj, int tag, int sign, const char* value);
/* Adds an item that is in no container, as zvf_add_property adds a new one. */
void zvf_add_prop(stobject* stobj, stobject* new_child);
/* Inserts an item that is in no container at a position of an ordered container (1 to count + 1;
   else the process stops); a sorted container places it by its sign. */
void zvf_insert_at_position(stobject* own, stobject* child_obj, int pos);
/* 1 changed; 0 for an item in no container, or when a sorted container has a child of that sign. */
int zvf_set_item_sign(stobject* p, int sign);
/* A deep copy in no container. */
stobject* zvf_clone_prop(stobject* p);
/* Frees the item with everything below it, out of its container first when it is in one. */
void zvf_delete_property(stobject* p);
/* Takes the item out of its container without freeing it: it is then the caller's. */
void zvf_remove_property(stobject* p);
/* In an ordered container moves the item to the end (to_first: to the front); elsewhere nothing. */
void zvf_move_prop(stobject* stobj, int to_first);
/* Writes a copy of the item to the stream (a CAbstrFile of zvfileio/streams, or a class derived
   from it); raises file_exception*, or mexception* code 10 for an item nested too deep to read
   back. */
void zvf_write_prop(CAbstrFile* pFile, stobject* p);
/* Reads an item written by zvf_write_prop, in no container; raises file_exception* or mexception*. */
stobject* zvf_read_prop(CAbstrFile* pFile);

/* Anchors and references of the current resource file. None of these checks its arguments. Before
   a save expand them and after it collapse them again, as the designer does:
   zvf_set_current_base(zvb); zvf_expand_anchors_referenceses(); zvf_saveas_base(zvb, path);
   zvf_collapse_anchors_references(). */
void zvf_add_anchor(stobject* anchor);
void zvf_add_reference(stobject* reference);
/* The handle is not used: the current file's anchors. */
int zvf_get_anchors_count(zvbase* zvb);
stobject* zvf_get_anchor_handle(zvbase* zvb, int pos);
/* Null when the current file has no anchor of that name. */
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

/* Name server, name files and constant files. A name server from zvf_open_name_base is the
   caller's; the library has no function that frees it. */
/* Reads a binary name file; raises unsigned, file_exception* or mexception* code 9. */
name_server* zvf_open_name_base(const char* path);
/* Writes the binary name file; raises unsigned or file_exception*. */
void zvf_save_name_base(name_server* p, const char* path);
/* The name's sign: the known one, else a new one (the next sign), with the type. */
int zvf_add_name_to_server(name_server* p, const char* name, int type);
/* Null when the sign is unknown. */
const char* zvf_get_name_by_sign(name_server* p, int sign);
/* The name must be known, else the process stops. */
int zvf_get_sign_by_name(name_server* p, const char* name);
/* The Eiffel class ZV_CONSTANTS and the C header ZV_CONSTANTS_H of the names; raise unsigned or
   file_exception*. */
void zvf_gen_eif_const_file(name_server* ns, const char* path);
void zvf_gen_c_const_file(name_server* ns, const char* path);
/* The sign must be known, else the process stops. */
void zvf_remove_name_from_server(name_server* ns, int sign);
/* Names are walked by position in name order, as the children of an item. */
int zvf_name_server_get_first(name_server* ns);
int zvf_name_server_get_next(name_server* ns, int pos);
const char* zvf_name_server_item_name(name_server* ns, int pos);
int zvf_name_server_item_sign(name_server* ns, int pos);

#ifdef __cplusplus
} /* extern "C" */
#endif
