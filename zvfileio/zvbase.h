// zvbase: one open resource file. It owns the item tree under a sorted root (whose children are
// the forms, keyed by form sign) and the class/form table, and keeps the project's name and type,
// a word of custom flags and the version word read from the file.
#pragma once

#include "class_server.h"

#include "zvfileio/anchors/RegisteredItems.h"
#include "zvfileio/objects/compound_stobject.h"

#include <set>
#include <string>
#include <vector>

class zvbase {
public:
    enum project_type_code { eiffel_project = 0xEFFE, java_project = 0xCAFE };
    static constexpr int current_resource_version = 30;

    zvbase(const char* new_eif_prj_name, int project_type);
    virtual ~zvbase();
    zvbase(const zvbase&) = delete;
    zvbase& operator=(const zvbase&) = delete;

    // The handle read from path, made current; null on any failure, the current resource file
    // then being what it was.
    static zvbase* open(const char* path);
    // Why the last open failed (the path, then the reason); empty after one that succeeded.
    static const std::string& last_open_failure() { return open_failure; }
    static zvbase* current() { return current_base; }
    static void set_current(zvbase* base) { current_base = base; }

    // Binary format to the file name, or to path (which becomes the file name). The old file is
    // replaced only once the new one is complete; failures raise the system error code or
    // file_exception.
    void save();
    void save_as(const char* path);

    void set_project_name(const char* new_eif_prj_name);
    int custom_flag(int mask) const { return (custom_data & mask) != 0; }
    void set_custom_flag(int mask, int on);

    sorted_stobjects* add_form(const char* class_name, int id, const char* alias);
    stobject* form(const char* class_name, int id) const;
    void remove_form(stobject* frm);

    // Anchors and references read or registered while this is the current resource file.
    void register_anchor(stobject* anchor) { anchors.add(anchor); }
    void register_reference(stobject* reference) { references.add(reference); }
    // Registers the anchors and references below item, deepest first, as a reader meets them.
    void register_read_items(stobject* item);
    // The references just read may be followed by the copies of their anchors' actions that a save
    // wrote after them.
    void mark_read_references();
    // Drops the anchors and references below item from the lists of every open resource file,
    // before item is freed.
    static void forget_everywhere(stobject* item);

    // What the readers make for this file lives here; declared first, it goes last.
    arena_holder memory;
    int project_type;
    int has_prefixes = 0;
    RegisteredItems anchors;
    RegisteredItems references;
    // References that copies of their anchors' actions may follow: those read from a file and those
    // expanded since the last collapse.
    std::set<const stobject*> expanded_references;
    // Copies of actions go after this position of the list being expanded or collapsed.
    int insert_position = 0;
    form_root root;
    class_server classes;
    int is_text = 0;
    std::string file_name; // empty when there is none
    std::string project_name;
    int custom_data = 0;
    int version = 0;

private:
    static std::string open_failure;
    // The number of anchors and references read.
    long read_from(const char* path);
    void write_to(const char* path);
    void forget_items(stobject* item);

    static zvbase* current_base;
    static std::vector<zvbase*> open_bases;
};
