// The exports of stepwick.dll (named in stepwick.def). No failure leaves the library: the exports
// that can fail turn it into their failure value.
#include "dbg_library.h"
#include "dbg_line_table.h"
#include "dbg_target.h"

#include <new>

extern "C" {

dbg_target* stepwick_init(const char* path, const char* arguments, const char* directory, int,
                          char trace_mode, char stop_at_start) {
    try {
        bool stop = stop_at_start != 0 && dbg_line_table::has_debug_info(path) == 1;
        return dbg_target::init(path, arguments, directory, trace_mode != 0, stop);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int stepwick_terminate(dbg_target* target) {
    return dbg_target::terminate(target) ? 1 : 0;
}

int stepwick_break(dbg_target* target) {
    return target != nullptr && target->request_break() ? 1 : 0;
}

int stepwick_set_wrapper(dbg_target* target, HWND window) {
    if (target != nullptr)
        target->set_client_window(window);
    dbg_library::get().default_window = window;
    return 1;
}

int stepwick_get_debug_status(dbg_target* target) {
    return target->status();
}

int stepwick_get_exit_code() {
    dbg_library& library = dbg_library::get();
    library.last_integer = static_cast<std::int32_t>(library.last_exit_code.load());
    return library.last_integer;
}

int stepwick_has_debug_info(const char* path) {
    return dbg_line_table::has_debug_info(path);
}

int stepwick_set_trace_mode(dbg_target* target, char trace_mode) {
    if (target == nullptr)
        return 0;
    target->set_trace_mode(trace_mode != 0);
    return 1;
}

void stepwick_program_go(dbg_target* target) {
    dbg_library::get().last_boolean = target != nullptr && target->go() ? 1 : 0;
}

unsigned char stepwick_get_last_boolean() {
    return dbg_library::get().last_boolean;
}

int stepwick_get_last_integer() {
    return dbg_library::get().last_integer;
}
}
