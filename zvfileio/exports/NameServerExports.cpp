// Exports of the name server. This version of the store reads no name files: opening one fails
// as a file that cannot be opened does, so no name server exists for the other functions to get.
#include "zvfileio/zvfileio.h"

#include "zvfileio/classlib/Contract.h"

namespace {

constexpr unsigned kNotSupported = 50; // the system's "request is not supported"

} // namespace

name_server* zvf_open_name_base(const char*) {
    throw kNotSupported;
}

void zvf_save_name_base(name_server* p, const char*) {
    ZV_REQUIRE(p, "p");
}

int zvf_add_name_to_server(name_server* p, const char*, int) {
    ZV_REQUIRE(p, "p");
    return 0;
}

const char* zvf_get_name_by_sign(name_server* p, int) {
    ZV_REQUIRE(p, "p");
    return nullptr;
}

int zvf_get_sign_by_name(name_server* p, const char*) {
    ZV_REQUIRE(p, "p");
    return 0;
}

void zvf_gen_eif_const_file(name_server* ns, const char*) {
    ZV_REQUIRE(ns, "ns");
}

void zvf_gen_c_const_file(name_server* ns, const char*) {
    ZV_REQUIRE(ns, "ns");
}

void zvf_remove_name_from_server(name_server* ns, int) {
    ZV_REQUIRE(ns, "ns");
}

int zvf_name_server_get_first(name_server* ns) {
    ZV_REQUIRE(ns, "ns");
    return 0;
}

int zvf_name_server_get_next(name_server* ns, int) {
    ZV_REQUIRE(ns, "ns");
    return 0;
}

const char* zvf_name_server_item_name(name_server* ns, int) {
    ZV_REQUIRE(ns, "ns");
    return nullptr;
}

int zvf_name_server_item_sign(name_server* ns, int) {
    ZV_REQUIRE(ns, "ns");
    return 0;
}
