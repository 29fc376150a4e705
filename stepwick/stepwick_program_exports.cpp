// The exports through which a front end reads a stopped program (named in stepwick.def). While
// the program runs they fail without touching it; every failure inside becomes the export's
// failure value.
#include "stepwick.h"
#include "DebuggeeLayout.h"
#include "dbg_call_stack.h"
#include "dbg_class_lookup.h"
#include "dbg_eiffel_string.h"
#include "dbg_library.h"
#include "dbg_unwinder.h"
#include "stepwick_export_support.h"

#include <algorithm>
#include <atomic>

namespace {
// An object whose class cannot be found gets header 0, so a flag test on the result comes out
// false and stepwick_is_string and stepwick_is_array both answer 0. The class lookup comes first
// because the header word means something only at the start of a real object.
std::uint32_t header_of(const dbg_target& target, std::uint64_t object) {
    if (dbg_class_of(target, object) == nullptr)
        return 0;
    return dbg_process_memory(target.process()).read<std::uint32_t>(object + SW_OBJECT_HEADER);
}

// The line entry of a frame: the one its code lies on in the program's code; elsewhere (C code,
// shown in trace mode 0) the one it lies on in the same function, since code without lines of its
// own (a system library, a C routine compiled without them) lies beyond the last line before it.
const dbg_line_entry* line_of(const dbg_target& target, const dbg_frame& frame) {
    // The address looked up is the one line_address gives for the frame, so stepwick_file_by_bp
    // and stepwick_line_by_bp work from the same entry and agree with each other.
    std::uint64_t address = dbg_call_stack(target).line_address(frame);
    const dbg_line_entry* entry = target.lines().covering(address);
    // Inside the program's own code the covering entry is accepted as it is. Outside it, the
    // nearest preceding entry may belong to an unrelated function, so it has to pass the test
    // below.
    if (entry == nullptr || target.in_code(address))
        return entry;
    dbg_unwinder& unwinder = target.unwinder();
    // The unwinder is prepared for this process and its images before it is asked whether the two
    // addresses lie in one function.
    unwinder.prepare(target.process(), target.images());
    return unwinder.one_function(entry->address, address) ? entry : nullptr;
}

// A type reference of a descriptor or routine, looked up in the class table that holds the class.
const dbg_class_descriptor* type_in(const dbg_target& target, const dbg_class_descriptor* holder,
                                    std::uint64_t reference) {
    // A null holder gives a null type, which lets callers pass on the result of a class lookup
    // without testing it first.
    if (holder == nullptr)
        return nullptr;
    return holder->module().by_type_reference(dbg_process_memory(target.process()), reference);
}

// Basic types are told apart by the name of their class.
int is_basic_named(const dbg_class_descriptor* descriptor, const char* name) {
    // All the bits of kBasic must be set, hence the comparison with the mask itself.
    // stepwick_is_expanded, by contrast, is content with any bit of kExpanded.
    if (descriptor == nullptr ||
        (descriptor->flags() & dbg_class_descriptor::kBasic) != dbg_class_descriptor::kBasic)
        return 0;
    std::optional<std::string> class_name = descriptor->name();
    // The name is searched for as a part of the class name, so a class named INTEGER_64 would pass
    // the test for INTEGER. The basic flag tested above keeps out ordinary classes that merely
    // have such a word in their name.
    return class_name && class_name->find(name) != std::string::npos ? 1 : 0;
}

// Index of the routine last asked for in the walk made by stepwick_get_frst_routine and
// stepwick_get_next_routine. There is one counter for all targets and classes, so one walk has to
// end before another begins.
std::atomic<std::size_t> routine_iteration{0};

// The routine array holds 8-byte code addresses, so index 3 is read 24 bytes past its start. The
// code address is then turned into the address of the routine's descriptor, which is what the
// other routine exports take. An index at or past the count gives 0 without a read, and that ends
// a walk.
std::uint64_t routine_of_class(const dbg_target& target, const dbg_class_descriptor* descriptor,
                               std::size_t i) {
    if (descriptor == nullptr || i >= descriptor->routine_count())
        return 0;
    auto code = dbg_process_memory(target.process()).read<std::uint64_t>(descriptor->routine_array() + 8 * i);
    return target.routine_descriptor_at(code);
}

// A value in a frame or an object; the last boolean tells whether it could be read.
template <typename T> T read_param(dbg_target* target, std::uint64_t base, int offset, char result) {
    dbg_library& library = dbg_library::get();
    // Cleared before anything can fail and set only once the value is in hand, so the front end
    // can tell a 0 that was read from the 0 that stands for a failure.
    library.last_boolean = 0;
    if (!stopped(target))
        return T();
    return guarded(
        [&] {
            auto value = dbg_process_memory(target->process())
                             .read<T>(dbg_call_stack(*target).value_address(base, offset, result != 0));
            library.last_boolean = 1;
            return value;
        },
        T());
}

// The entries of a routine (arguments first, then locals) that the front end sees: hidden
// entries, whose names begin with "@", are skipped, except the first entry.
struct routine_entry {
    // Positive for an argument, zero or negative for a local; stepwick_get_args_count relies on
    // this sign.
    std::int16_t offset;
    // A type reference, not a class address: it is resolved through type_in with the class that
    // owns the routine.
    std::uint64_t type;
    std::string name;
};

// The entry table is found through a signed 16-bit distance from the descriptor. After 16 bytes
// and a run of 4-byte items, counted by the table's first word, come the 2-byte offsets, the
// 8-byte types and then the names, one after another. With 3 such items and 2 entries, the offsets
// start at table + 28, the types at table + 32 and the names at table + 48.
std::vector<routine_entry> visible_entries(const dbg_target& target, std::uint64_t routine) {
    dbg_process_memory memory(target.process());
    auto count = memory.read<std::int16_t>(routine + SW_ROUTINE_ENTRIES);
    std::uint64_t table = routine + memory.read<std::int16_t>(routine + SW_ROUTINE_ENTRY_TABLE);
    std::uint64_t offsets = table + 16 + 4ull * memory.read<std::uint16_t>(table);
    // The entry count is signed, so a negative one is taken as 0 here; otherwise it would turn
    // into a huge unsigned distance. The loop below then does not run and the list is empty.
    std::uint64_t types = offsets + 2ull * std::max<std::int16_t>(count, 0);
    std::uint64_t name = types + 8ull * std::max<std::int16_t>(count, 0);
    std::vector<routine_entry> entries;
    for (int i = 0; i < count; ++i) {
        routine_entry entry{memory.read<std::int16_t>(offsets + 2ull * i),
                            memory.read<std::uint64_t>(types + 8ull * i), memory.read_text(name, 1023)};
        // Names have no index, so each is found by stepping over the one before it and its closing
        // zero. This has to happen for hidden entries too, and before the entry is moved into the
        // list, since a moved-from name no longer has a dependable length.
        name += entry.name.size() + 1;
        if (i == 0 || entry.name.empty() || entry.name[0] != '@')
            entries.push_back(std::move(entry));
    }
    return entries;
}

// The n-th visible entry, counted from 1.
routine_entry entry_of(const dbg_target& target, std::uint64_t routine, int n) {
    std::vector<routine_entry> entries = visible_entries(target, routine);
    // A number outside the list is raised as an access failure, so the guarded exports answer it
    // with the same failure value as unreadable memory. With 3 visible entries, 0 and 4 both end
    // here.
    if (n < 1 || static_cast<std::size_t>(n) > entries.size())
        throw dbg_proc_acc_error{};
    return entries[static_cast<std::size_t>(n - 1)];
}

// The counterpart of read_param: it gives 1 and sets the last boolean only after the write has
// gone through. The address is worked out with the result flag false, so the setters have no way
// to ask for the Result address that the getters can ask for.
template <typename T> int write_param(dbg_target* target, std::uint64_t base, int offset, T value) {
    dbg_library& library = dbg_library::get();
    library.last_boolean = 0;
    if (!stopped(target))
        return 0;
    // What was remembered about this stop may depend on the memory about to change, so it is
    // dropped before the write. It is therefore gone even if the write then fails.
    target->invalidate_snapshot();
    return guarded(
        [&] {
            dbg_process_memory(target->process())
                .write<T>(dbg_call_stack(*target).value_address(base, offset, false), value);
            library.last_boolean = 1;
            return 1;
        },
        0);
}

// Names are read once a stop: a deep stack holds the same routines many times.
std::string routine_name_of(const dbg_target& target, std::uint64_t descriptor) {
    // The names live in the target's snapshot, so they go when the snapshot is invalidated, as
    // write_param does.
    auto& names = target.snapshot().routine_names;
    auto known = names.find(descriptor);
    if (known != names.end())
        return known->second;
    dbg_process_memory memory(target.process());
    auto size = memory.read<std::uint32_t>(descriptor + SW_ROUTINE_SIZE);
    // The name fills the variable part at the end of the descriptor. Without this test, a size no
    // larger than the fixed part would wrap around in the unsigned subtraction below and become a
    // huge length.
    if (size <= SW_ROUTINE_VARIABLE)
        throw dbg_proc_acc_error{};
    // The limit leaves out the last byte, the place of the closing zero: a variable part of 8
    // bytes allows a name of 7. The read is done before the map gains its entry, so a failed read
    // leaves no empty name behind to be found later.
    return names[descriptor] =
               memory.read_text(descriptor + SW_ROUTINE_VARIABLE, size - SW_ROUTINE_VARIABLE - 1);
}
} // namespace

extern "C" {

int stepwick_get_stack_frames_count(dbg_target* target) {
    if (!stopped(target))
        return 0;
    // The stack is walked afresh for the count, with true as the first argument where
    // stepwick_get_stack passes false. A walk that fails counts as 0 frames.
    return guarded([&] { return static_cast<int>(dbg_call_stack(*target).frames(true).size()); }, 0);
}

std::uint64_t stepwick_get_stack(dbg_target* target, dbg_frame* frames) {
    // 1 tells the front end that the program is still running, while 0 covers a target that is not
    // stopped for another reason, a null buffer and a failed walk.
    if (running(target))
        return 1;
    if (!stopped(target) || frames == nullptr)
        return 0;
    return guarded(
        [&] {
            std::uint64_t next = 0;
            std::vector<dbg_frame> walked = dbg_call_stack(*target).frames(false, &next);
            // Frames are copied only after the whole walk has succeeded, so a failure halfway
            // leaves the caller's buffer as it was. No capacity is passed in, so the caller must
            // provide room for all the frames of one walk.
            std::copy(walked.begin(), walked.end(), frames);
            return next;
        },
        std::uint64_t(0));
}

// Continues a walk from a frame the front end already holds. The number of frames copied goes to
// last_integer, which is cleared first so that an early return or a failure reads as no frames.
std::uint64_t stepwick_get_stack_after(dbg_target* target, const dbg_frame* last, dbg_frame* frames) {
    dbg_library& library = dbg_library::get();
    library.last_integer = 0;
    if (running(target))
        return 1;
    if (!stopped(target) || last == nullptr || frames == nullptr)
        return 0;
    return guarded(
        [&] {
            std::uint64_t next = 0;
            std::vector<dbg_frame> walked = dbg_call_stack(*target).frames_after(*last, &next);
            // The walk is complete before the copy begins, so last may point into the same buffer
            // that receives the new frames.
            std::copy(walked.begin(), walked.end(), frames);
            library.last_integer = static_cast<std::int32_t>(walked.size());
            return next;
        },
        std::uint64_t(0));
}

const char* stepwick_file_by_bp(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return nullptr;
    return guarded(
        [&]() -> const char* {
            const dbg_line_entry* entry = line_of(*target, *frame);
            // The text is kept in a buffer of the library that serves file names alone, so asking
            // for a routine or class name does not disturb it.
            return entry ? keep(dbg_library::get().file_name_buffer, target->lines().file_name(*entry))
                         : nullptr;
        },
        static_cast<const char*>(nullptr));
}

int stepwick_line_by_bp(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return -1;
    return guarded(
        [&] {
            const dbg_line_entry* entry = line_of(*target, *frame);
            // The line is taken as a signed 16-bit number before it is widened, so 0xFFFF comes
            // out as -1, the same answer as for a frame without a line.
            return entry != nullptr ? static_cast<int>(static_cast<std::int16_t>(entry->line)) : -1;
        },
        -1);
}

const char* stepwick_routine_name(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return nullptr;
    return guarded(
        [&]() -> const char* {
            std::uint64_t descriptor = dbg_call_stack(*target).routine(*frame);
            // A frame that belongs to no known routine has descriptor 0. It is answered here
            // because routine_name_of would otherwise read its size field from near address 0.
            if (descriptor == 0)
                return nullptr;
            // stepwick_get_routine_name uses this buffer too, so a front end that needs two
            // routine names at once has to copy the first before asking for the second.
            return keep(dbg_library::get().routine_name_buffer, routine_name_of(*target, descriptor));
        },
        static_cast<const char*>(nullptr));
}

std::uint64_t stepwick_get_object(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return 0;
    return guarded([&] { return dbg_call_stack(*target).current(*frame); }, std::uint64_t(0));
}

const dbg_class_descriptor* stepwick_get_class_magic(dbg_target* target, std::uint64_t object) {
    if (!stopped(target))
        return nullptr;
    return guarded([&] { return dbg_class_of(*target, object); },
                   static_cast<const dbg_class_descriptor*>(nullptr));
}

const char* stepwick_get_class_name(dbg_target*, const dbg_class_descriptor* descriptor) {
    if (descriptor == nullptr)
        return nullptr;
    return guarded(
        [&]() -> const char* {
            // A class may have no name to give, which ends in the same null as a failed read.
            std::optional<std::string> name = descriptor->name();
            return name ? keep(dbg_library::get().class_name_buffer, *name) : nullptr;
        },
        static_cast<const char*>(nullptr));
}

int stepwick_get_attr_count(dbg_target*, const dbg_class_descriptor* descriptor) {
    return descriptor != nullptr ? descriptor->attribute_count() : 0;
}

const char* stepwick_get_attr_name(dbg_target*, const dbg_class_descriptor* descriptor, int n) {
    if (descriptor == nullptr)
        return nullptr;
    return guarded(
        [&]() -> const char* {
            // Attributes are numbered from 1, and 0 or a negative number is taken as the first, so
            // n = 0 and n = 1 name the same attribute. stepwick_get_attr_offset and
            // stepwick_get_attr_type do the same, so name, offset and type stay in step.
            std::optional<std::string> name = descriptor->attribute_name(n <= 0 ? 1 : n);
            return name ? keep(dbg_library::get().attribute_name_buffer, *name) : nullptr;
        },
        static_cast<const char*>(nullptr));
}

int stepwick_get_attr_offset(dbg_target*, const dbg_class_descriptor* descriptor, int n) {
    if (descriptor == nullptr)
        return 0;
    // An attribute that the descriptor does not have gives 0, so callers should keep n within
    // stepwick_get_attr_count.
    return static_cast<int>(descriptor->attribute_offset(n <= 0 ? 1 : n).value_or(0));
}

int stepwick_is_string(dbg_target* target, std::uint64_t object) {
    if (!stopped(target))
        return 0;
    return guarded([&] { return (header_of(*target, object) & SW_HEADER_STRING) != 0 ? 1 : 0; }, 0);
}

int stepwick_is_array(dbg_target* target, std::uint64_t object) {
    if (!stopped(target))
        return 0;
    return guarded([&] { return (header_of(*target, object) & SW_HEADER_ARRAY) != 0 ? 1 : 0; }, 0);
}

std::uint32_t stepwick_get_dword_param(dbg_target* target, std::uint64_t base, int offset, char result) {
    return read_param<std::uint32_t>(target, base, offset, result);
}

std::uint64_t stepwick_get_ptr_param(dbg_target* target, std::uint64_t base, int offset, char result) {
    return read_param<std::uint64_t>(target, base, offset, result);
}

std::uint32_t stepwick_get_byte_param(dbg_target* target, std::uint64_t base, int offset, char result) {
    return read_param<std::uint32_t>(target, base, offset, result);
}

double stepwick_get_double_param(dbg_target* target, std::uint64_t base, int offset, char result) {
    return read_param<double>(target, base, offset, result);
}

// Only a Result that does not exist yet tells so in the last boolean.
const char* stepwick_get_string_param(dbg_target* target, std::uint64_t base, int offset, char result) {
    if (!stopped(target))
        return nullptr;
    // This is settled before any memory is read, because a Result not yet started has no place to
    // read from. The cleared last boolean is what sets this null apart from a void reference.
    if (result != 0 && dbg_call_stack::unstarted(base)) {
        dbg_library::get().last_boolean = 0;
        return nullptr;
    }
    return guarded(
        [&]() -> const char* {
            dbg_process_memory memory(target->process());
            auto reference =
                memory.read<std::uint64_t>(dbg_call_stack(*target).value_address(base, offset, result != 0));
            // A void reference has no string object behind it, so it becomes a null pointer before
            // the string reader is asked to follow address 0.
            if (reference == 0)
                return nullptr;
            return keep(dbg_library::get().string_buffer, dbg_read_eiffel_string(memory, reference));
        },
        static_cast<const char*>(nullptr));
}

const char* stepwick_get_routine_name(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return nullptr;
    return guarded(
        [&] { return keep(dbg_library::get().routine_name_buffer, routine_name_of(*target, routine)); },
        static_cast<const char*>(nullptr));
}

// Zero while the program is not stopped, in keeping with the two walking exports below, which then
// give no routine either.
int stepwick_get_routines_count(dbg_target* target, const dbg_class_descriptor* descriptor) {
    return stopped(target) && descriptor != nullptr ? descriptor->routine_count() : 0;
}

std::uint64_t stepwick_get_frst_routine(dbg_target* target, const dbg_class_descriptor* descriptor) {
    // The reset comes before the check for a stop, so each call starts the walk anew, even one
    // that fails.
    routine_iteration = 0;
    if (!stopped(target))
        return 0;
    return guarded([&] { return routine_of_class(*target, descriptor, 0); }, std::uint64_t(0));
}

std::uint64_t stepwick_get_next_routine(dbg_target* target, const dbg_class_descriptor* descriptor) {
    if (!stopped(target))
        return 0;
    // The counter moves on before it is used, since index 0 was handed out by
    // stepwick_get_frst_routine. For a class with 3 routines the calls look at indexes 0, 1 and 2,
    // and the next one, index 3, gives 0. The caller has to pass the same descriptor throughout,
    // because only the index is remembered.
    return guarded([&] { return routine_of_class(*target, descriptor, ++routine_iteration); },
                   std::uint64_t(0));
}

// Only the low 8 bits of the value are kept, so 300 is stored as 44, and a single byte is written,
// which leaves its neighbours alone.
int stepwick_set_byte_param(dbg_target* target, std::uint64_t base, int offset, int value) {
    return write_param<std::uint8_t>(target, base, offset, static_cast<std::uint8_t>(value));
}

int stepwick_set_dword_param(dbg_target* target, std::uint64_t base, int offset, std::uint32_t value) {
    return write_param<std::uint32_t>(target, base, offset, value);
}

int stepwick_set_ptr_param(dbg_target* target, std::uint64_t base, int offset, std::uint64_t value) {
    return write_param<std::uint64_t>(target, base, offset, value);
}

int stepwick_set_double_param(dbg_target* target, std::uint64_t base, int offset, std::uint32_t low,
                              std::uint32_t high) {
    // The double arrives as two 32-bit halves and is written as one 64-bit integer, so its bit
    // pattern reaches the program with no floating-point conversion. The value 1.0, for example,
    // comes as low 0 and high 0x3FF00000.
    return write_param<std::uint64_t>(target, base, offset, join_words(low, high));
}

// The id is the address of the routine's descriptor, the value that the exports with a routine
// parameter expect. A 0 from here can be passed on to them: each answers it with its failure
// value.
std::uint64_t stepwick_get_routine_id(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return 0;
    return guarded([&] { return dbg_call_stack(*target).routine(*frame); }, std::uint64_t(0));
}

int stepwick_has_rescue_clause(dbg_target* target, const dbg_frame* frame) {
    // Frames without a code address, and those whose word is one of the two range markers, are
    // answered with 0 at once; no routine is looked up for them.
    if (!stopped(target) || frame == nullptr || frame->code == 0 ||
        frame->word == dbg_call_stack::kFirstRange || frame->word == dbg_call_stack::kSecondRange)
        return 0;
    return guarded(
        [&] {
            std::uint64_t routine = dbg_call_stack(*target).routine(*frame);
            if (routine == 0)
                return 0;
            return dbg_process_memory(target->process()).read<std::uint64_t>(routine + SW_ROUTINE_RESCUE) != 0
                       ? 1
                       : 0;
        },
        0);
}

int stepwick_is_function(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded(
        [&] {
            // A routine is a function if its descriptor names a result type; a procedure has 0 in
            // that field.
            return dbg_process_memory(target->process())
                               .read<std::uint64_t>(routine + SW_ROUTINE_RESULT_TYPE) != 0
                       ? 1
                       : 0;
        },
        0);
}

int stepwick_get_args_count(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded(
        [&] {
            int count = 0;
            for (const routine_entry& entry : visible_entries(*target, routine)) {
                // Arguments come first and have positive offsets, so the first offset of zero or
                // less marks the start of the locals and ends the count. Offsets 24, 16, -8, -16
                // give 2 arguments.
                if (entry.offset <= 0)
                    break;
                ++count;
            }
            return count;
        },
        0);
}

// Counts arguments and locals together, hidden ones left out, which makes it the highest n that
// the argument exports accept. With 2 arguments and a count of 5, the locals are numbers 3 to 5.
int stepwick_get_arg_loc_count(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded([&] { return static_cast<int>(visible_entries(*target, routine).size()); }, 0);
}

const char* stepwick_get_arg_name(dbg_target* target, std::uint64_t routine, int n) {
    if (!stopped(target) || routine == 0)
        return nullptr;
    // The number refers to visible entries only, the same numbering that the offset and type
    // exports use, so one n describes one variable in all three.
    return guarded(
        [&] { return keep(dbg_library::get().argument_name_buffer, entry_of(*target, routine, n).name); },
        static_cast<const char*>(nullptr));
}

int stepwick_get_arg_offset(dbg_target* target, std::uint64_t routine, int n) {
    if (!stopped(target) || routine == 0)
        return 0;
    // A failure gives 0, which stepwick_get_args_count would class with the locals, so n should be
    // checked against stepwick_get_arg_loc_count first.
    return guarded([&] { return static_cast<int>(entry_of(*target, routine, n).offset); }, 0);
}

int stepwick_is_expanded(dbg_target*, const dbg_class_descriptor* descriptor) {
    return descriptor != nullptr && (descriptor->flags() & dbg_class_descriptor::kExpanded) ? 1 : 0;
}
int stepwick_is_boolean(dbg_target*, const dbg_class_descriptor* descriptor) {
    return is_basic_named(descriptor, "BOOLEAN");
}

int stepwick_is_character(dbg_target*, const dbg_class_descriptor* descriptor) {
    return is_basic_named(descriptor, "CHARACTER");
}

int stepwick_is_integer(dbg_target*, const dbg_class_descriptor* descriptor) {
    return is_basic_named(descriptor, "INTEGER");
}

int stepwick_is_real(dbg_target*, const dbg_class_descriptor* descriptor) {
    return is_basic_named(descriptor, "REAL");
}

int stepwick_is_double(dbg_target*, const dbg_class_descriptor* descriptor) {
    return is_basic_named(descriptor, "DOUBLE");
}

int stepwick_is_pointer(dbg_target*, const dbg_class_descriptor* descriptor) {
    return is_basic_named(descriptor, "POINTER");
}

// An expanded value lies in the frame or object itself: its address is the value.
std::uint64_t stepwick_get_object_param(dbg_target* target, std::uint64_t base, int offset, char expanded,
                                        char result) {
    // A reference is an ordinary 8-byte value, so this case takes the same path as
    // stepwick_get_ptr_param, including its handling of the last boolean.
    if (expanded == 0)
        return read_param<std::uint64_t>(target, base, offset, result);
    dbg_library& library = dbg_library::get();
    library.last_boolean = 0;
    if (!stopped(target))
        return 0;
    return guarded(
        [&] {
            std::uint64_t address = dbg_call_stack(*target).value_address(base, offset, result != 0);
            // Here the last boolean says that an address could be worked out. The value at that
            // address has not been read, so reading it can still fail.
            library.last_boolean = 1;
            return address;
        },
        std::uint64_t(0));
}

const dbg_class_descriptor* stepwick_get_current_magic(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return nullptr;
    return guarded([&] { return dbg_call_stack(*target).current_class(*frame); },
                   static_cast<const dbg_class_descriptor*>(nullptr));
}

int stepwick_is_expanded_current(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return 0;
    return guarded([&] { return dbg_call_stack(*target).expanded_current(*frame) ? 1 : 0; }, 0);
}

const dbg_class_descriptor* stepwick_get_attr_type(dbg_target* target, const dbg_class_descriptor* descriptor,
                                                   int n) {
    if (!stopped(target) || descriptor == nullptr)
        return nullptr;
    return guarded(
        [&]() -> const dbg_class_descriptor* {
            std::optional<std::uint64_t> type = descriptor->attribute_type(n <= 0 ? 1 : n);
            // The reference is resolved in the module of the class that declares the attribute,
            // since type_in searches only the class table of its holder.
            return type ? type_in(*target, descriptor, *type) : nullptr;
        },
        static_cast<const dbg_class_descriptor*>(nullptr));
}

const dbg_class_descriptor* stepwick_get_array_item_type(dbg_target* target, std::uint64_t array) {
    if (!stopped(target))
        return nullptr;
    return guarded(
        [&]() -> const dbg_class_descriptor* {
            const dbg_class_descriptor* descriptor = dbg_class_of(*target, array);
            // The item type belongs to the class of this particular array object, so the object's
            // class is found first. An address that is not a known object gives null.
            return descriptor ? type_in(*target, descriptor, descriptor->item_type()) : nullptr;
        },
        static_cast<const dbg_class_descriptor*>(nullptr));
}

const dbg_class_descriptor* stepwick_get_function_type(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return nullptr;
    return guarded(
        [&] {
            auto result =
                dbg_process_memory(target->process()).read<std::uint64_t>(routine + SW_ROUTINE_RESULT_TYPE);
            // The result type is looked up in the target directly, without going through the
            // routine's class as stepwick_get_arg_type does for its entries.
            return dbg_class_at(*target, result);
        },
        static_cast<const dbg_class_descriptor*>(nullptr));
}

const dbg_class_descriptor* stepwick_get_arg_type(dbg_target* target, std::uint64_t routine, int n) {
    if (!stopped(target) || routine == 0)
        return nullptr;
    return guarded(
        [&] {
            auto owner =
                dbg_process_memory(target->process()).read<std::uint64_t>(routine + SW_ROUTINE_CLASS);
            // The class that owns the routine decides which class table the entry's type is looked
            // up in. An unknown owner and a number outside the visible entries both end as null,
            // the first through type_in and the second through the failure raised by entry_of.
            return type_in(*target, dbg_class_at(*target, owner), entry_of(*target, routine, n).type);
        },
        static_cast<const dbg_class_descriptor*>(nullptr));
}
}
