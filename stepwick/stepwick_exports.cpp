// The exports of stepwick.dll (named in stepwick.def). No failure leaves the library: the exports
// that can fail turn it into their failure value.
#include "stepwick.h"
#include "dbg_library.h"
#include "dbg_line_table.h"
#include "dbg_target.h"
#include "dbg_texts.h"
#include "stepwick_export_support.h"

#include <cstring>
#include <new>

namespace {
// Finds the report through the target's stop thread and returns a pointer into that thread, not a
// copy. Null means there is no target or no thread is stopped, and callers must test for it.
const dbg_exception_report* report_of(dbg_target* target) {
    const dbg_thread* stopped = target != nullptr ? target->stop_thread() : nullptr;
    return stopped != nullptr ? &stopped->report : nullptr;
}

// The text is copied into the library, so the caller's string may go away afterwards. The previous
// last string is replaced, which ends the life of pointers handed out by stepwick_get_last_string.
void set_last_string(const std::string& text) {
    dbg_library::get().last_string = text;
}

// One text of the last exception stop's report goes into the last string.
int report_text(dbg_target* target, std::string dbg_exception_report::*text) {
    const dbg_exception_report* report = report_of(target);
    set_last_string(report ? report->*text : std::string());
    return 1;
}

// Copying the bytes keeps the bit pattern, where a cast would convert the number. Low word 0 and
// high word 0x3FF00000 give 1.0.
double double_of(std::uint32_t low, std::uint32_t high) {
    std::uint64_t bits = join_words(low, high);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
} // namespace

extern "C" {

// The unnamed int parameter is accepted and ignored. A null result covers running out of memory
// here as well as whatever dbg_target::init refuses.
dbg_target* stepwick_init(const char* path, const char* arguments, const char* directory, int,
                          char trace_mode, char stop_at_start) {
    try {
        // A stop at the start is asked for only when has_debug_info answers exactly 1. With any
        // other answer the request is dropped and init is told not to stop.
        bool stop = stop_at_start != 0 && dbg_line_table::has_debug_info(path) == 1;
        return dbg_target::init(path, arguments, directory, trace_mode != 0, stop);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int stepwick_terminate(dbg_target* target) {
    return dbg_target::terminate(target) ? 1 : 0;
}

// The result tells only whether the request was accepted. The stop itself is seen through
// stepwick_get_debug_status.
int stepwick_break(dbg_target* target) {
    return target != nullptr && target->request_break() ? 1 : 0;
}

// The window is stored as the library's default even when there is no target, so this may be
// called before stepwick_init. It returns 1 in both cases.
int stepwick_set_wrapper(dbg_target* target, HWND window) {
    if (target != nullptr)
        target->set_client_window(window);
    dbg_library::get().default_window = window;
    return 1;
}

// init gives no target when the start failed, and a front end asks for the status next.
int stepwick_get_debug_status(dbg_target* target) {
    return target != nullptr ? target->status() : dbg_start_failed;
}

int stepwick_get_exit_code() {
    dbg_library& library = dbg_library::get();
    // The exit code is kept as a signed 32-bit number, so 0xC0000005 comes back as -1073741819.
    // The same value stays in the last integer until another export overwrites it.
    library.last_integer = static_cast<std::int32_t>(library.last_exit_code.load());
    return library.last_integer;
}

int stepwick_has_debug_info(const char* path) {
    return dbg_line_table::has_debug_info(path);
}

// The mode can be changed only while the target has not ended. A null or ended target gives 0 and
// nothing is changed.
int stepwick_set_trace_mode(dbg_target* target, char trace_mode) {
    if (target == nullptr || target->ended())
        return 0;
    target->set_trace_mode(trace_mode != 0);
    return 1;
}

// Having no return value, this export reports through the last boolean, as the step, go-to-cursor
// and raise exports do. Read it before calling another export that writes the same register.
void stepwick_program_go(dbg_target* target) {
    dbg_library::get().last_boolean = target != nullptr && target->go() ? 1 : 0;
}

unsigned char stepwick_get_last_boolean() {
    return dbg_library::get().last_boolean;
}

int stepwick_get_last_integer() {
    return dbg_library::get().last_integer;
}

// The file and line where the breakpoint went in come back through the last-value registers; a
// line without code lands on the next line that has code.
int stepwick_breakpoint_add(dbg_target* target, const char* file, int line) {
    dbg_library& library = dbg_library::get();
    // Cleared before any test, so that each early return and a failed allocation leave 0 behind.
    library.last_boolean = 0;
    try {
        if (target == nullptr || file == nullptr || !target->add_breakpoints(file, line))
            return 0;
        const dbg_line_entry* entry = target->lines().exact(target->pending().front());
        if (entry == nullptr)
            return 0;
        // The text is stored first because copying it can run out of memory. In that case the last
        // integer keeps its old value and the last boolean stays 0.
        set_last_string(target->lines().file_name(*entry));
        library.last_integer = entry->line;
        library.last_boolean = 1;
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int stepwick_breakpoint_remove(dbg_target* target, const char* file, int line) {
    int removed = 0;
    try {
        removed = target != nullptr && file != nullptr && target->remove_breakpoints(file, line) ? 1 : 0;
    } catch (const std::bad_alloc&) {
        removed = 0;
    }
    // The last boolean is written after the try block, so it agrees with the return value on
    // success, on refusal and on failed allocation alike.
    dbg_library::get().last_boolean = static_cast<std::uint8_t>(removed);
    return removed;
}

int stepwick_breakpoint_clear_all(dbg_target* target) {
    return target != nullptr && target->clear_breakpoints() ? 1 : 0;
}

int stepwick_get_exception_text(dbg_target* target) {
    return report_text(target, &dbg_exception_report::text);
}

int stepwick_get_exception_routine(dbg_target* target) {
    return report_text(target, &dbg_exception_report::routine);
}

int stepwick_get_exception_tag(dbg_target* target) {
    return report_text(target, &dbg_exception_report::tag);
}

// Returns 1 even without a report; the last pointer is then 0, which also replaces a value left by
// an earlier stop.
int stepwick_get_exception_object(dbg_target* target) {
    const dbg_exception_report* report = report_of(target);
    dbg_library::get().last_pointer = report ? report->object : 0;
    return 1;
}

// As with the object, a missing report shows as 0 in the last integer and not in the return value.
int stepwick_get_exception_code(dbg_target* target) {
    const dbg_exception_report* report = report_of(target);
    dbg_library::get().last_integer = report ? report->code : 0;
    return 1;
}

void stepwick_clear_stop_exceptions() {
    dbg_library::get().stop_table.clear();
}

void stepwick_set_stop_exception(int code, char stop) {
    dbg_library::get().stop_table.set(code, stop != 0);
}

// The one added to kCodes is the kUserRaise entry, which stepwick_get_exception_item places after
// the consecutive codes.
int stepwick_get_exceptions_count() {
    return dbg_stop_table::kCodes + 1;
}

// Indices count from 1. Index 1 gives kFirstCode, index kCodes gives kFirstCode + kCodes - 1, and
// the next one gives kUserRaise. An index outside that range gives 0.
int stepwick_get_exception_item(int index) {
    if (index >= 1 && index <= dbg_stop_table::kCodes)
        return dbg_stop_table::kFirstCode - 1 + index;
    return index == dbg_stop_table::kCodes + 1 ? dbg_stop_table::kUserRaise : 0;
}

const char* stepwick_get_exception_name(int code) {
    dbg_library& library = dbg_library::get();
    std::optional<std::string> name = dbg_texts::eiffel_exception(code);
    library.last_boolean = name ? 1 : 0;
    if (!name)
        return nullptr;
    // The caller gets a pointer into this buffer, so the name must be copied before the next call
    // that finds a name overwrites it.
    library.exception_name_buffer = *name;
    return library.exception_name_buffer.c_str();
}

unsigned char stepwick_get_last_character() {
    return dbg_library::get().last_character;
}

double stepwick_get_last_real() {
    return dbg_library::get().last_real;
}

double stepwick_get_last_double() {
    return dbg_library::get().last_double;
}

std::uint64_t stepwick_get_last_pointer() {
    return dbg_library::get().last_pointer;
}

// Null means no string is set, which differs from an empty one. The pointer leads into the
// library's own string and holds only until the last string is replaced.
const char* stepwick_get_last_string() {
    const std::optional<std::string>& text = dbg_library::get().last_string;
    return text ? text->c_str() : nullptr;
}

void stepwick_set_last_boolean(unsigned char value) {
    dbg_library::get().last_boolean = value;
}

void stepwick_set_last_character(unsigned char value) {
    dbg_library::get().last_character = value;
}

void stepwick_set_last_integer(int value) {
    dbg_library::get().last_integer = value;
}

void stepwick_set_last_pointer(std::uint64_t value) {
    dbg_library::get().last_pointer = value;
}

void stepwick_set_last_real(std::uint32_t low, std::uint32_t high) {
    dbg_library::get().last_real = double_of(low, high);
}

void stepwick_set_last_double(std::uint32_t low, std::uint32_t high) {
    dbg_library::get().last_double = double_of(low, high);
}

// A null text unsets the last string instead of making it empty. A failed allocation unsets it
// too, so an old text is never left standing as if it were the new one.
void stepwick_set_last_string(const char* text) {
    try {
        dbg_library::get().last_string =
            text != nullptr ? std::optional<std::string>(text) : std::optional<std::string>();
    } catch (const std::bad_alloc&) {
        dbg_library::get().last_string.reset();
    }
}

void stepwick_program_step_into(dbg_target* target) {
    dbg_library::get().last_boolean = target != nullptr && target->step(dbg_ev_step_into) ? 1 : 0;
}

void stepwick_program_step_over(dbg_target* target) {
    dbg_library::get().last_boolean = target != nullptr && target->step(dbg_ev_step_over) ? 1 : 0;
}

void stepwick_program_step_out(dbg_target* target) {
    dbg_library::get().last_boolean = target != nullptr && target->step(dbg_ev_step_out) ? 1 : 0;
}

// The outcome is collected in a local and stored once at the end, so a null target, a null file, a
// refusal and a failed allocation all leave the last boolean at 0.
void stepwick_program_go_to_cursor(dbg_target* target, const char* file, int line) {
    bool gone = false;
    try {
        gone = target != nullptr && file != nullptr && target->go_to(file, line);
    } catch (const std::bad_alloc&) {
        gone = false;
    }
    dbg_library::get().last_boolean = gone ? 1 : 0;
}

void stepwick_raise_exception(dbg_target* target, int code) {
    dbg_library::get().last_boolean = target != nullptr && target->raise(code) ? 1 : 0;
}
}
