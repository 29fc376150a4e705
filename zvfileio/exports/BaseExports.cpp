// Exports on resource file handles.
#include "zvfileio/zvfileio.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/text/TextResourceFile.h"
#include "zvfileio/zvbase.h"

zvbase* zvf_new_base(const char* new_eif_prj_name, int project_type) {
    ZV_EXPORT_REQUIRE(new_eif_prj_name != NULL, "new_eif_prj_name != NULL");
    return new zvbase(new_eif_prj_name, project_type);
}

// A null path gives null without calling zvbase::open, so the failure text is not updated by such
// a call.
zvbase* zvf_open_base(const char* path) {
    return path ? zvbase::open(path) : nullptr;
}

const char* zvf_get_open_failure(void) {
    return zvbase::last_open_failure().c_str();
}

int zvf_is_text_base(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->is_text;
}

int zvf_get_project_type(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->project_type;
}

int zvf_has_prefixes(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->has_prefixes;
}

void zvf_save_base(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    zvb->save();
}

void zvf_saveas_base(zvbase* zvb, const char* path) {
    ZV_REQUIRE_ARG(zvb);
    zvb->save_as(path);
}

void zvf_saveastext_base(zvbase* zvb, const char* path) {
    ZV_REQUIRE_ARG(zvb);
    save_text_file(*zvb, path);
}

void zvf_appendfromtext_base(zvbase* zvb, const char* path) {
    ZV_REQUIRE_ARG(zvb);
    append_text_file(*zvb, path);
}

// Every pointer into the base ends here, among them the root from zvf_get_form_root, which is a
// member of the base and not an object of its own.
void zvf_close_base(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    delete zvb;
}

// Gives back its own argument, not the base that was current before, so a caller that wants to
// switch back must remember the earlier one. The anchor exports work on the base set here,
// whatever handle they are passed.
zvbase* zvf_set_current_base(zvbase* zvb) {
    zvbase::set_current(zvb);
    return zvb;
}

void zvf_set_project_name(zvbase* zvb, const char* new_eif_prj_name) {
    ZV_REQUIRE_ARG(zvb);
    zvb->set_project_name(new_eif_prj_name);
}

// The pointer leads into the base's own string: copy the name before it is changed or the base is
// closed.
const char* zvf_get_project_name(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->project_name.c_str();
}

int zvf_get_custom_flag(zvbase* zvb, int mask) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->custom_flag(mask);
}

void zvf_set_custom_flag(zvbase* zvb, int mask, int on) {
    ZV_REQUIRE_ARG(zvb);
    zvb->set_custom_flag(mask, on);
}

int zvf_get_resource_version(zvbase* zvb) {
    ZV_REQUIRE_ARG(zvb);
    return zvb->version;
}
