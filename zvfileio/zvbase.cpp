// Opening, saving and the class/form operations that touch the item tree.
#include "zvbase.h"

#include "BinaryFormat.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/streams/CBinFile.h"
#include "zvfileio/streams/CResourceFile.h"
#include "zvfileio/system/FailureText.h"
#include "zvfileio/system/FileSystem.h"
#include "zvfileio/streams/CWindowFile.h"
#include "zvfileio/system/FileWindow.h"
#include "zvfileio/text/CReaderTextFormFile.h"
#include "zvfileio/text/TextResourceFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

zvbase* zvbase::current_base = nullptr;
std::vector<zvbase*> zvbase::open_bases;
std::string zvbase::open_failure;

namespace {

constexpr const char kTextHeader[] = "Zorvel text resource file";
constexpr std::size_t kTextHeaderLength = sizeof kTextHeader - 1;

// A text file opens with the header in double quotes, after a byte-order mark where an editor
// saved it as UTF-8; the quotes themselves are not compared.
bool HasTextHeader(file_window& bytes) {
    bytes.keep_from(bytes.begin(), kTextHeaderLength + 2 + text_byte_order_mark_length);
    const char* start = past_text_byte_order_mark(bytes.begin(), bytes.end());
    return static_cast<std::size_t>(bytes.end() - start) >= kTextHeaderLength + 2 &&
           std::memcmp(start + 1, kTextHeader, kTextHeaderLength) == 0;
}

} // namespace

zvbase::zvbase(const char* new_eif_prj_name, int project_type) : project_type(project_type) {
    ZV_REQUIRE(new_eif_prj_name != NULL, "new_eif_prj_name != NULL");
    project_name = new_eif_prj_name;
    open_bases.push_back(this);
}

// Another file may hold items of this one in its lists, registered while it was current.
zvbase::~zvbase() {
    if (current_base == this)
        current_base = nullptr;
    open_bases.erase(std::find(open_bases.begin(), open_bases.end(), this));
    forget_everywhere(&root);
}

zvbase* zvbase::open(const char* path) {
    zvbase* previous = current_base;
    std::unique_ptr<zvbase> base(new zvbase("", eiffel_project));
    current_base = base.get();
    open_failure.clear();
    // Whatever fails, the path does not hold a resource file this store can read: the contract
    // is a null handle, and why is kept for the caller that asks.
    try {
        item_arena::reading_scope scope(base->memory.get());
        // Most files hold neither, and then their million items need no second walk.
        if (base->read_from(path)) {
            base->register_read_items(&base->root);
            base->mark_read_references();
        }
        return base.release();
    } catch (...) {
        open_failure = std::string(path) + ": " + handled_failure_text();
    }
    current_base = previous;
    return nullptr;
}

// The file is read once, front to back, and parsed from memory.
long zvbase::read_from(const char* path) {
    std::string full = full_path(path);
    ModuleResource resource = find_module_resource(path);
    long marks = 0;
    if (resource.data) {
        CResourceFile stream(resource.data, resource.size);
        marks = read_binary_file(*this, stream, full);
    } else {
        file_window bytes(path);
        if (HasTextHeader(bytes)) {
            marks = read_text_window(*this, bytes, full);
            is_text = 1;
        } else {
            CWindowFile stream(bytes);
            marks = read_binary_file(*this, stream, full);
        }
    }
    file_name = path;
    return marks;
}

void zvbase::register_read_items(stobject* item) {
    if (compound_stobject* container = as_compound(item))
        for (int pos = container->first_position(); pos; pos = container->next_position(pos))
            register_read_items(container->item_at(pos));
    if (item->sign() == sign_anchor)
        register_anchor(item);
    else if (item->sign() == sign_reference)
        register_reference(item);
}

void zvbase::mark_read_references() {
    for (stobject* reference : references.snapshot())
        expanded_references.insert(reference);
}

// A file whose lists are empty has nothing to forget, and freeing a large tree then costs no
// lookup per item.
void zvbase::forget_everywhere(stobject* item) {
    for (zvbase* base : open_bases)
        if (base->anchors.count() || base->references.count() || !base->expanded_references.empty())
            base->forget_items(item);
}

// An item at a time, as the tree is freed, so that forgetting never fails however deep a program
// built the tree.
void zvbase::forget_items(stobject* item) {
    std::vector<stobject*> pending{item};
    while (!pending.empty()) {
        stobject* next = pending.back();
        pending.pop_back();
        if (compound_stobject* container = as_compound(next))
            for (int pos = container->first_position(); pos; pos = container->next_position(pos))
                pending.push_back(container->item_at(pos));
        anchors.remove(next);
        references.remove(next);
        expanded_references.erase(next);
    }
}

void zvbase::save() {
    ZV_REQUIRE(!file_name.empty(), "file_name");
    write_to(file_name.c_str());
}

void zvbase::save_as(const char* path) {
    ZV_REQUIRE(path, "path");
    file_name = path;
    write_to(path);
    is_text = 0;
}

void zvbase::write_to(const char* path) {
    std::string full = full_path(path);
    replace_file_safely(path, [&](CBinFile& file) { write_binary_file(*this, file, full); });
}

void zvbase::set_project_name(const char* new_eif_prj_name) {
    ZV_REQUIRE(new_eif_prj_name != NULL, "new_eif_prj_name != NULL");
    project_name = new_eif_prj_name;
}

void zvbase::set_custom_flag(int mask, int on) {
    if (on)
        custom_data |= mask;
    else
        custom_data &= ~mask;
}

sorted_stobjects* zvbase::add_form(const char* class_name, int id, const char* alias) {
    // A broken file can leave the next sign on a form that exists; the new form takes a free one.
    while (root.has_sign(classes.next_sign))
        ++classes.next_sign;
    int sign = classes.add_form(class_name, id, alias);
    sorted_stobjects* form = new sorted_stobjects(sign);
    root.add(form);
    return form;
}

stobject* zvbase::form(const char* class_name, int id) const {
    int sign = classes.form_sign(class_name, id);
    return sign ? root.get(sign) : nullptr;
}

void zvbase::remove_form(stobject* frm) {
    ZV_REQUIRE(frm, "form");
    classes.remove_form(frm->sign());
    forget_everywhere(frm);
    root.remove(frm);
}
