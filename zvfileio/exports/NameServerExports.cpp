// Exports of the name server: binary name files, lookups both ways, and the constant files.
#include "zvfileio/zvfileio.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/names/ConstantFiles.h"
#include "zvfileio/names/name_server.h"
#include "zvfileio/streams/CBinFile.h"
#include "zvfileio/system/FileSystem.h"

#include <memory>

// The file is opened before the server is created, and the unique_ptr frees the server if reading
// throws. Only a fully read server is released to the caller, who then owns it.
name_server* zvf_open_name_base(const char* path) {
    CBinFile file(path, 1);
    std::unique_ptr<name_server> names(new name_server);
    names->read_binary(file);
    return names.release();
}

void zvf_save_name_base(name_server* p, const char* path) {
    ZV_REQUIRE_ARG(p);
    // The server writes from a callback because replace_file_safely supplies the file to write to.
    replace_file_safely(path, [p](CBinFile& file) { p->write_binary(file); });
}

int zvf_add_name_to_server(name_server* p, const char* name, int type) {
    ZV_REQUIRE_ARG(p);
    return p->add_name(name, type);
}

const char* zvf_get_name_by_sign(name_server* p, int sign) {
    ZV_REQUIRE_ARG(p);
    return p->name_of(sign);
}

int zvf_get_sign_by_name(name_server* p, const char* name) {
    ZV_REQUIRE_ARG(p);
    return p->sign_of(name);
}

void zvf_gen_eif_const_file(name_server* ns, const char* path) {
    ZV_REQUIRE_ARG(ns);
    write_eiffel_constants(*ns, path);
}

void zvf_gen_c_const_file(name_server* ns, const char* path) {
    ZV_REQUIRE_ARG(ns);
    write_c_constants(*ns, path);
}

void zvf_remove_name_from_server(name_server* ns, int sign) {
    ZV_REQUIRE_ARG(ns);
    ns->remove(sign);
}

int zvf_name_server_get_first(name_server* ns) {
    ZV_REQUIRE_ARG(ns);
    return ns->count() > 0 ? 1 : 0;
}

// Positions start at 1 and 0 ends the walk: with two names, 1 gives 2 and 2 gives 0. Position 0
// gives the first name, if there is one.
int zvf_name_server_get_next(name_server* ns, int pos) {
    ZV_REQUIRE_ARG(ns);
    return pos >= 0 && pos < ns->count() ? pos + 1 : 0;
}

// The pointer leads into the entry itself, so copy the name before removing it from the server.
const char* zvf_name_server_item_name(name_server* ns, int pos) {
    ZV_REQUIRE_ARG(ns);
    return ns->entry_at(pos).name.text();
}

int zvf_name_server_item_sign(name_server* ns, int pos) {
    ZV_REQUIRE_ARG(ns);
    return ns->entry_at(pos).sign;
}
