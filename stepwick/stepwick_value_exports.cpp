// The exports through which a front end reads and writes the values of a stopped program's
// arrays, of the Result of a frame and of once routines (named in stepwick.def). Each reader puts
// the value into the last-value register of its kind; each writer tells in the last boolean
// whether its write went in.
#include "stepwick.h"
#include "DebuggeeLayout.h"
#include "dbg_call_stack.h"
#include "dbg_eiffel_string.h"
#include "dbg_library.h"
#include "stepwick_export_support.h"

#include <atomic>
#include <cstring>

namespace {
// The object header before the reference that a once routine keeps for an expanded value.
constexpr std::uint64_t kOnceHeaderSkip = -SW_OBJECT_HEADER;

// The test by range takes the kinds from boolean to address as one unbroken run of values. The
// get_*_value exports call it before any read, so an unknown kind ends with the result 0 and no
// access to the program's memory.
bool known_kind(int kind) {
    return kind >= dbg_kind_boolean && kind <= dbg_kind_address;
}

// Reads a value of the kind at the address into its last-value register, cleared first; the
// address kind stores the address itself. The last boolean tells whether the read succeeded.
bool read_kind(const dbg_target& target, std::uint64_t address, int kind) {
    dbg_library& library = dbg_library::get();
    dbg_process_memory memory(target.process());
    // Cleared before the memory is touched, so a read that raises leaves the boolean at 0.
    library.last_boolean = 0;
    switch (kind) {
    case dbg_kind_boolean:
        // Four bytes are fetched and the lowest kept: 0x00000101 gives 1. The case returns here
        // because the success mark below would overwrite the value and turn a stored false into
        // true.
        library.last_boolean = static_cast<std::uint8_t>(memory.read<std::uint32_t>(address) & 0xFF);
        return true;
    case dbg_kind_character:
        // The register is emptied before the read, so a failed read leaves 0 there and not the
        // value of an earlier call. The integer, pointer and floating-point cases keep the same
        // order.
        library.last_character = 0;
        library.last_character = static_cast<std::uint8_t>(memory.read<std::uint32_t>(address) & 0xFF);
        break;
    case dbg_kind_integer:
        library.last_integer = 0;
        library.last_integer = memory.read<std::int32_t>(address);
        break;
    case dbg_kind_pointer:
        library.last_pointer = 0;
        library.last_pointer = memory.read<std::uint64_t>(address);
        break;
    case dbg_kind_real:
    case dbg_kind_double: {
        // Both kinds are read as a 64-bit double and differ only in the register that takes them.
        // The register is bound by reference because an atomic cannot be copied.
        std::atomic<double>& target_register =
            kind == dbg_kind_real ? library.last_real : library.last_double;
        target_register = 0;
        target_register = memory.read<double>(address);
        break;
    }
    // Nothing is read from the program here, so this kind succeeds whether or not the memory at
    // the address is readable.
    case dbg_kind_address:
        library.last_pointer = address;
        break;
    default:
        return false;
    }
    // Reached only after the read has gone through, for the kinds other than boolean.
    library.last_boolean = 1;
    return true;
}

// The result of a reader of the kind: a boolean travels in the last boolean itself.
unsigned char read_result(const dbg_target& target, std::uint64_t address, int kind) {
    if (!read_kind(target, address, kind))
        return 0;
    // A boolean's success cannot be told from the last boolean: a stored false leaves 0 there, yet
    // the read worked and the result must be 1. For the other kinds the last boolean is the
    // success mark.
    return kind == dbg_kind_boolean ? 1 : dbg_library::get().last_boolean.load();
}

// The text of the STRING referenced at the address, in the string buffer; last boolean 1.
const char* string_at(const dbg_target& target, std::uint64_t address) {
    dbg_library& library = dbg_library::get();
    library.last_boolean = 0;
    dbg_process_memory memory(target.process());
    // The address holds a reference to the string object, not the object itself. A Void reference
    // gives a null pointer with the last boolean still 0, as a failed read does.
    auto reference = memory.read<std::uint64_t>(address);
    if (reference == 0)
        return nullptr;
    const char* text = keep(library.string_buffer, dbg_read_eiffel_string(memory, reference));
    // Raised only once the text has been read and kept, so an error while reading the string
    // object leaves 0.
    library.last_boolean = 1;
    return text;
}

// T fixes how many bytes are written. An access error becomes false, which lets callers chain
// writes with && and report the outcome in the last boolean; any other exception passes on to the
// caller.
template <typename T> bool write_value(const dbg_target& target, std::uint64_t address, T value) {
    // Invalidated before the write and not after it, so the snapshot is dropped even when the
    // write fails.
    target.invalidate_snapshot();
    try {
        dbg_process_memory(target.process()).write<T>(address, value);
        return true;
    } catch (const dbg_proc_acc_error&) {
        return false;
    }
}

// The fields of an array object as read from the stopped program. The area is an address in that
// program, not in this process, and can be reached only through dbg_process_memory.
struct array_layout {
    std::uint64_t area;
    std::int32_t count;
    // The index of the first item, which need not be 0; item_address subtracts it from the index
    // it is given.
    std::int32_t lower;
    // The distance in bytes from one item to the next.
    std::int32_t item_size;
};

// All four fields are read even when the caller wants one, so an array with any unreadable field
// fails as a whole.
array_layout array_of(const dbg_target& target, std::uint64_t array) {
    dbg_process_memory memory(target.process());
    return {memory.read<std::uint64_t>(array + SW_ARRAY_AREA),
            memory.read<std::int32_t>(array + SW_ARRAY_COUNT),
            memory.read<std::int32_t>(array + SW_ARRAY_LOWER),
            memory.read<std::int32_t>(array + SW_ARRAY_ITEM_SIZE)};
}

// Indices are not compared with the count: only unreadable memory fails.
std::uint64_t item_address(const dbg_target& target, std::uint64_t array, int index) {
    array_layout layout = array_of(target, array);
    // With lower 1, item size 8 and index 3 the item lies (3 - 1) * 8 = 16 bytes after the first
    // one. The index is widened to 64 bits before the subtraction, so extreme indices do not
    // overflow an int. An index below lower gives a negative offset, which the unsigned addition
    // turns into an address before the first item.
    return layout.area + SW_AREA_ITEMS + (std::int64_t(index) - layout.lower) * layout.item_size;
}

// Reads one 32-bit field of an array object into the last integer.
int array_field(dbg_target* target, std::uint64_t array, std::int32_t array_layout::*field) {
    // The member pointer picks the field, so the exports for the count and the lower index share
    // this code.
    if (!stopped(target))
        return 0;
    return guarded(
        [&] {
            // Assigned only after the whole layout has been read. On failure the last integer
            // keeps its earlier value, and only the result 0 tells the caller not to use it.
            dbg_library::get().last_integer = array_of(*target, array).*field;
            return 1;
        },
        0);
}

// The result and the last boolean answer different questions. The result is 1 once the item's
// address was found and the write was tried; the last boolean is 1 only if the write went in. An
// array whose fields can be read but whose item cannot be written gives 1 and 0.
template <typename T> int put_item(dbg_target* target, std::uint64_t array, int index, T value) {
    dbg_library::get().last_boolean = 0;
    if (!stopped(target))
        return 0;
    return guarded(
        [&] {
            std::uint64_t at = item_address(*target, array, index);
            dbg_library::get().last_boolean = write_value(*target, at, value) ? 1 : 0;
            return 1;
        },
        0);
}

// A routine without once data raises the same error as unreadable memory, so callers inside
// guarded need no test of their own. Use once_of_frame where an ordinary routine is a valid case.
std::uint64_t once_data_of(const dbg_target& target, std::uint64_t routine) {
    auto once = dbg_process_memory(target.process()).read<std::uint64_t>(routine + SW_ROUTINE_ONCE_DATA);
    if (once == 0)
        throw dbg_proc_acc_error{};
    return once;
}

// The called flag goes up only once the value is in, so a failed write never makes the front end
// take the bytes there for the routine's value.
template <typename T> int put_once(dbg_target* target, std::uint64_t routine, T value) {
    dbg_library::get().last_boolean = 0;
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded(
        [&] {
            std::uint64_t once = once_data_of(*target, routine);
            // The && keeps the order: the flag is not written when the value's write failed. If
            // only the flag's write fails, the new value stays in place and the last boolean still
            // reports 0.
            bool written = write_value(*target, once + SW_ONCE_RESULT, value) &&
                           write_value<std::uint8_t>(*target, once + SW_ONCE_CALLED, 1);
            dbg_library::get().last_boolean = written ? 1 : 0;
            return 1;
        },
        0);
}

// The once data of the frame's routine, 0 when it is no once routine; raises dbg_proc_acc_error
// for a frame without routine.
std::uint64_t once_of_frame(const dbg_target& target, const dbg_frame& frame) {
    std::uint64_t routine = dbg_call_stack(target).routine(frame);
    if (routine == 0)
        throw dbg_proc_acc_error{};
    return dbg_process_memory(target.process()).read<std::uint64_t>(routine + SW_ROUTINE_ONCE_DATA);
}

// The lookup of the address can fail like a read, which is why put_result calls it inside a
// guarded block of its own.
std::uint64_t frame_result(const dbg_target& target, const dbg_frame& frame) {
    return dbg_call_stack(target).value_address(frame.word, SW_FRAME_RESULT, true);
}

// A once routine keeps its Result in its once data, any other routine in the frame.
std::uint64_t result_address(const dbg_target& target, const dbg_frame& frame) {
    // The routine is looked up first in any case, so even an ordinary routine's Result cannot be
    // reached when the frame has no routine.
    std::uint64_t once = once_of_frame(target, frame);
    return once != 0 ? once + SW_ONCE_RESULT : frame_result(target, frame);
}

// The value goes into the once data, when there is some, and into the frame; the last boolean
// tells whether the frame's write went in.
template <typename T> int put_result(dbg_target* target, const dbg_frame* frame, T value) {
    dbg_library::get().last_boolean = 0;
    if (!stopped(target) || frame == nullptr)
        return 0;
    return guarded(
        [&] {
            std::uint64_t once = once_of_frame(*target, *frame);
            // result_address prefers the once data, so without this write the readers would go on
            // showing a once routine's old value. The outcome is dropped here because the last
            // boolean reports on the frame alone.
            if (once != 0)
                write_value(*target, once + SW_ONCE_RESULT, value);
            // The inner guard keeps a failed address lookup from ending the whole call, since the
            // once data may already hold the new value. The call then still returns 1, with the
            // last boolean 0; the outer 0 is left for a frame whose routine or once data cannot be
            // read.
            bool written =
                guarded([&] { return write_value(*target, frame_result(*target, *frame), value); }, false);
            dbg_library::get().last_boolean = written ? 1 : 0;
            return 1;
        },
        0);
}
} // namespace

extern "C" {

// The count arrives in the last integer; the result only tells whether it is valid.
int stepwick_get_array_count(dbg_target* target, std::uint64_t array) {
    return array_field(target, array, &array_layout::count);
}

int stepwick_get_array_lower(dbg_target* target, std::uint64_t array) {
    return array_field(target, array, &array_layout::lower);
}

// For the address kind the last pointer receives the address of the item's slot itself, without
// reading the item.
unsigned char stepwick_get_array_value(dbg_target* target, std::uint64_t array, int kind, int index) {
    if (!stopped(target) || !known_kind(kind))
        return 0;
    return guarded([&] { return read_result(*target, item_address(*target, array, index), kind); },
                   static_cast<unsigned char>(0));
}

// A null pointer stands for a Void item as well as for a failure, and the last boolean is 0 in
// both cases.
const char* stepwick_get_string_array_value(dbg_target* target, std::uint64_t array, int index) {
    dbg_library::get().last_boolean = 0;
    if (!stopped(target))
        return nullptr;
    return guarded([&] { return string_at(*target, item_address(*target, array, index)); },
                   static_cast<const char*>(nullptr));
}

// One byte is written, although read_kind fetches four: its mask drops the other three, so they
// need not be touched. The value is stored as passed, not reduced to 0 or 1.
int stepwick_put_array_bool_value(dbg_target* target, std::uint64_t array, int index, unsigned char value) {
    return put_item<std::uint8_t>(target, array, index, value);
}

int stepwick_put_array_char_value(dbg_target* target, std::uint64_t array, int index, unsigned char value) {
    return put_item<std::uint8_t>(target, array, index, value);
}

int stepwick_put_array_int_value(dbg_target* target, std::uint64_t array, int index, std::int32_t value) {
    return put_item<std::int32_t>(target, array, index, value);
}

int stepwick_put_array_ptr_value(dbg_target* target, std::uint64_t array, int index, std::uint64_t value) {
    return put_item<std::uint64_t>(target, array, index, value);
}

// The number comes as the two halves of its 64-bit pattern and is written as an integer, so no
// conversion can change a bit. For 1.0, whose pattern is 0x3FF0000000000000, low is 0 and high is
// 0x3FF00000. The once and Result writers for real and double take their values the same way.
int stepwick_put_array_real_value(dbg_target* target, std::uint64_t array, int index, std::uint32_t low,
                                  std::uint32_t high) {
    return put_item<std::uint64_t>(target, array, index, join_words(low, high));
}

int stepwick_put_array_double_value(dbg_target* target, std::uint64_t array, int index, std::uint32_t low,
                                    std::uint32_t high) {
    return put_item<std::uint64_t>(target, array, index, join_words(low, high));
}

int stepwick_put_array_str_value() {
    return 0; // strings of the program cannot be written
}

int stepwick_is_once(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    // once_data_of raises when there is no once data, so the answer 0 comes from the guard's
    // fallback, for an ordinary routine and for unreadable memory alike.
    return guarded([&] { return once_data_of(*target, routine) != 0 ? 1 : 0; }, 0);
}

int stepwick_is_once_called(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded(
        [&] {
            // The flag byte is passed on as it is; put_once sets it to 1. A routine without once
            // data gives 0, just like one not yet called.
            return static_cast<int>(dbg_process_memory(target->process())
                                        .read<std::uint8_t>(once_data_of(*target, routine) + SW_ONCE_CALLED));
        },
        0);
}

unsigned char stepwick_get_once_value(dbg_target* target, std::uint64_t routine, int kind) {
    if (!stopped(target) || routine == 0 || !known_kind(kind))
        return 0;
    return guarded(
        [&]() -> unsigned char {
            std::uint64_t at = once_data_of(*target, routine) + SW_ONCE_RESULT;
            // Left to read_result, the address kind would give the address of the slot in the once
            // data, whereas here the reference stored in that slot is wanted.
            if (kind != dbg_kind_address)
                return read_result(*target, at, kind);
            auto reference = dbg_process_memory(target->process()).read<std::uint64_t>(at);
            // A Void reference must stay 0; adding the header distance to it would give a pointer
            // that looks valid.
            dbg_library::get().last_pointer = reference != 0 ? reference + kOnceHeaderSkip : 0;
            return 1;
        },
        static_cast<unsigned char>(0));
}

const char* stepwick_get_once_string(dbg_target* target, std::uint64_t routine) {
    dbg_library::get().last_boolean = 0;
    if (!stopped(target) || routine == 0)
        return nullptr;
    return guarded([&] { return string_at(*target, once_data_of(*target, routine) + SW_ONCE_RESULT); },
                   static_cast<const char*>(nullptr));
}

// A successful write also marks the routine as called, so stepwick_is_once_called answers 1
// afterwards.
int stepwick_put_once_boolean(dbg_target* target, std::uint64_t routine, unsigned char value) {
    return put_once<std::uint8_t>(target, routine, value);
}

int stepwick_put_once_char(dbg_target* target, std::uint64_t routine, unsigned char value) {
    return put_once<std::uint8_t>(target, routine, value);
}

int stepwick_put_once_int(dbg_target* target, std::uint64_t routine, std::int32_t value) {
    return put_once<std::int32_t>(target, routine, value);
}

int stepwick_put_once_pointer(dbg_target* target, std::uint64_t routine, std::uint64_t value) {
    return put_once<std::uint64_t>(target, routine, value);
}

int stepwick_put_once_real(dbg_target* target, std::uint64_t routine, std::uint32_t low, std::uint32_t high) {
    return put_once<std::uint64_t>(target, routine, join_words(low, high));
}

int stepwick_put_once_double(dbg_target* target, std::uint64_t routine, std::uint32_t low,
                             std::uint32_t high) {
    return put_once<std::uint64_t>(target, routine, join_words(low, high));
}

// The value is taken from where result_address finds it, the once data or the frame.
unsigned char stepwick_get_result_value(dbg_target* target, const dbg_frame* frame, int kind) {
    dbg_library::get().last_boolean = 0;
    if (!stopped(target) || frame == nullptr || !known_kind(kind))
        return 0;
    return guarded(
        [&]() -> unsigned char {
            std::uint64_t at = result_address(*target, *frame);
            if (kind != dbg_kind_address)
                return read_result(*target, at, kind);
            // The reference held by Result is handed over unchanged, without the header distance
            // that stepwick_get_once_value adds.
            dbg_library::get().last_pointer = dbg_process_memory(target->process()).read<std::uint64_t>(at);
            return 1;
        },
        static_cast<unsigned char>(0));
}

const char* stepwick_get_result_str_value(dbg_target* target, const dbg_frame* frame) {
    dbg_library::get().last_boolean = 0;
    if (!stopped(target) || frame == nullptr)
        return nullptr;
    return guarded([&] { return string_at(*target, result_address(*target, *frame)); },
                   static_cast<const char*>(nullptr));
}

// Like the other Result writers, it changes both the once data and the frame for a once routine,
// so the two copies agree when both writes go in.
int stepwick_put_result_bool_value(dbg_target* target, const dbg_frame* frame, unsigned char value) {
    return put_result<std::uint8_t>(target, frame, value);
}

int stepwick_put_result_char_value(dbg_target* target, const dbg_frame* frame, unsigned char value) {
    return put_result<std::uint8_t>(target, frame, value);
}

int stepwick_put_result_int_value(dbg_target* target, const dbg_frame* frame, std::int32_t value) {
    return put_result<std::int32_t>(target, frame, value);
}

int stepwick_put_result_ptr_value(dbg_target* target, const dbg_frame* frame, std::uint64_t value) {
    return put_result<std::uint64_t>(target, frame, value);
}

int stepwick_put_result_real_value(dbg_target* target, const dbg_frame* frame, std::uint32_t low,
                                   std::uint32_t high) {
    return put_result<std::uint64_t>(target, frame, join_words(low, high));
}

int stepwick_put_result_double_value(dbg_target* target, const dbg_frame* frame, std::uint32_t low,
                                     std::uint32_t high) {
    return put_result<std::uint64_t>(target, frame, join_words(low, high));
}
}
