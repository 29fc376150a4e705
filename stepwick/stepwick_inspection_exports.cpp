// The exports through which a front end inspects a stopped program (named in stepwick.def). While
// the program runs they fail without touching it; every failure inside becomes the export's
// failure value.
#include "DebuggeeLayout.h"
#include "dbg_call_stack.h"
#include "dbg_eiffel_string.h"
#include "dbg_errors.h"
#include "dbg_library.h"
#include "dbg_target.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace {
// An object header with this bit set is not taken for a typed object. class_of must test it before
// masking, because the mask alone would still yield some type id.
constexpr std::uint32_t kInvalidHeader = 0x80000000u;
// Bases for which value_address refuses a Result. Other values with the same bases are still
// passed on to dbg_call_stack::base.
constexpr std::uint64_t kResultBases[] = {dbg_call_stack::kUnstartedCounted, dbg_call_stack::kUnstarted};

bool stopped(const dbg_target* target) {
    return target != nullptr && target->status() != dbg_running;
}

// Runs an inspection, turning every failure inside into the failure value.
template <typename F, typename R> R guarded(F inspect, R failure) {
    try {
        // R comes from the failure value alone, so callers write std::uint64_t(0) or cast the null
        // pointer. A plain 0 would make R an int and cut a 64-bit address down to 32 bits.
        return inspect();
    } catch (const dbg_proc_acc_error&) {
        return failure;
    } catch (const std::bad_alloc&) {
        return failure;
    }
}

// Finds the module that holds the object, then looks up the type id from the object's header in
// that same module. Null means a zero address, an address no module holds, or a header marked
// invalid; unreadable memory throws, so callers wrap the call in guarded.
const dbg_class_descriptor* class_of(const dbg_target& target, std::uint64_t object) {
    if (object == 0)
        return nullptr;
    dbg_process_memory memory(target.process());
    for (const auto& module : target.modules()) {
        if (!module->holds_object(memory, object))
            continue;
        auto header = memory.read<std::uint32_t>(object + SW_OBJECT_HEADER);
        if (header & kInvalidHeader)
            return nullptr;
        // The header carries flag bits beside the type id, so it is masked before the lookup.
        return module->by_type_id(header & SW_HEADER_TYPE_MASK);
    }
    return nullptr;
}

// Gives 0 for anything class_of does not recognise, so the string and array tests on the flags
// come out false without a check of their own.
std::uint32_t header_of(const dbg_target& target, std::uint64_t object) {
    if (class_of(target, object) == nullptr)
        return 0;
    return dbg_process_memory(target.process()).read<std::uint32_t>(object + SW_OBJECT_HEADER);
}

// The address of a value: a frame base for the frame words, else the base itself, plus the offset.
std::uint64_t value_address(const dbg_target& target, std::uint64_t base, int offset, bool result) {
    for (std::uint64_t unstarted : kResultBases)
        if (result && base == unstarted)
            throw dbg_proc_acc_error{};
    // The base may be a frame word or a plain object address, and dbg_call_stack::base settles
    // which. A result of 0 has to stop here, or the offset alone would be used as an address.
    std::uint64_t at = dbg_call_stack(target).base(base);
    if (at == 0)
        throw dbg_proc_acc_error{};
    // The offset is widened with its sign, so -8 lands 8 bytes below the base, as entries with
    // negative offsets need.
    return at + static_cast<std::int64_t>(offset);
}

// The returned pointer holds until the next text goes into the same buffer. Exports that share a
// buffer, such as stepwick_routine_name and stepwick_get_routine_name, overwrite each other's
// text.
const char* keep(std::string& buffer, const std::string& text) {
    buffer = text;
    return buffer.c_str();
}

// The front end passes these as plain integers, and the exports check them as a range from
// kind_boolean to kind_address. Reordering them, or adding one outside those ends, changes the
// interface and the checks.
enum value_kind {
    kind_boolean,
    kind_character,
    kind_integer,
    kind_pointer,
    kind_real,
    kind_double,
    kind_address
};

// Reads a value of the kind at the address into its last-value register, cleared first; the
// address kind stores the address itself. The last boolean tells whether the read succeeded.
bool read_kind(const dbg_target& target, std::uint64_t address, int kind) {
    dbg_library& library = dbg_library::get();
    dbg_process_memory memory(target.process());
    library.last_boolean = 0;
    switch (kind) {
    case kind_boolean:
        // For this kind the last boolean holds the value itself and cannot also tell success. The
        // return value does that, and callers therefore return 1 for kind_boolean without looking
        // at the register.
        library.last_boolean = static_cast<std::uint8_t>(memory.read<std::uint32_t>(address) & 0xFF);
        return true;
    case kind_character:
        library.last_character = 0;
        // Four bytes are read and the lowest kept, so a stored 0x00000141 gives 0x41.
        library.last_character = static_cast<std::uint8_t>(memory.read<std::uint32_t>(address) & 0xFF);
        break;
    case kind_integer:
        // Cleared before the read because the read can throw, and an older value would then pass
        // for the new one.
        library.last_integer = 0;
        library.last_integer = memory.read<std::int32_t>(address);
        break;
    case kind_pointer:
        library.last_pointer = 0;
        library.last_pointer = memory.read<std::uint64_t>(address);
        break;
    case kind_real:
    case kind_double: {
        // Both kinds read 8 bytes as a double; they differ only in the register that receives the
        // value.
        std::atomic<double>& target_register = kind == kind_real ? library.last_real : library.last_double;
        target_register = 0;
        target_register = memory.read<double>(address);
        break;
    }
    case kind_address:
        // Nothing is read from the program here, so this kind succeeds even for an address that is
        // not readable.
        library.last_pointer = address;
        break;
    default:
        return false;
    }
    library.last_boolean = 1;
    return true;
}

// The array object holds only these fields. The items lie in a separate block at area, starting
// SW_AREA_ITEMS bytes into it; lower is the index of the first item and item_size is in bytes.
struct array_layout {
    std::uint64_t area;
    std::int32_t count;
    std::int32_t lower;
    std::int32_t item_size;
};

// The object is not tested for being an array, so the fields of another object would be read as if
// they were these. A front end asks stepwick_is_array first.
array_layout array_of(const dbg_target& target, std::uint64_t array) {
    dbg_process_memory memory(target.process());
    return {memory.read<std::uint64_t>(array + SW_ARRAY_AREA),
            memory.read<std::int32_t>(array + SW_ARRAY_COUNT),
            memory.read<std::int32_t>(array + SW_ARRAY_LOWER),
            memory.read<std::int32_t>(array + SW_ARRAY_ITEM_SIZE)};
}

// A routine without once data is treated like a failed read, so the exports that need such data
// fall to their failure value without testing for 0 themselves.
std::uint64_t once_data_of(const dbg_target& target, std::uint64_t routine) {
    auto once = dbg_process_memory(target.process()).read<std::uint64_t>(routine + SW_ROUTINE_ONCE_DATA);
    if (once == 0)
        throw dbg_proc_acc_error{};
    return once;
}

// One position serves the whole library, whatever the target or class. A walk through one class
// must be finished before stepwick_get_frst_routine starts another.
std::atomic<std::size_t> routine_iteration{0};

// The class's routine array holds 8-byte code addresses, and each is turned into the address of
// its routine descriptor. The result is 0 for a null class or an index past the last routine.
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
    library.last_boolean = 0;
    if (!stopped(target))
        return T();
    return guarded(
        [&] {
            // The last boolean is set only after the read has returned, so a throw leaves it at 0.
            // It is the only way to tell a stored zero from a failure, since both return T().
            auto value = dbg_process_memory(target->process())
                             .read<T>(value_address(*target, base, offset, result != 0));
            library.last_boolean = 1;
            return value;
        },
        T());
}

// Reads one 32-bit field of an array object into the last integer.
int array_field(dbg_target* target, std::uint64_t array, std::int32_t array_layout::*field) {
    if (!stopped(target))
        return 0;
    return guarded(
        [&] {
            // The return value tells only that the read worked; the field itself goes into the
            // last integer, which a failed read leaves as it was.
            dbg_library::get().last_integer = array_of(*target, array).*field;
            return 1;
        },
        0);
}

// The entries of a routine (arguments first, then locals) that the front end sees: hidden
// entries, whose names begin with "@", are skipped, except the first entry.
struct routine_entry {
    // Positive for an argument, which is how stepwick_get_args_count finds where the arguments
    // end.
    std::int16_t offset;
    std::uint64_t type;
    std::string name;
};

// Walks the routine's entry table, found through a 16-bit displacement in the descriptor. After
// the table's 16-byte head come as many 4-byte items as its first word says, then the 2-byte
// offsets, the 8-byte types and the names. With a first word of 3 and 2 entries, offsets start at
// table + 28, types at table + 32 and names at table + 48.
std::vector<routine_entry> visible_entries(const dbg_target& target, std::uint64_t routine) {
    dbg_process_memory memory(target.process());
    auto count = memory.read<std::int16_t>(routine + SW_ROUTINE_ENTRIES);
    std::uint64_t table = routine + memory.read<std::int16_t>(routine + SW_ROUTINE_ENTRY_TABLE);
    std::uint64_t offsets = table + 16 + 4ull * memory.read<std::uint16_t>(table);
    // A negative count is raised to 0, since converting it to unsigned would send the address far
    // away. The loop below then runs no times and the list is empty.
    std::uint64_t types = offsets + 2ull * std::max<std::int16_t>(count, 0);
    std::uint64_t name = types + 8ull * std::max<std::int16_t>(count, 0);
    std::vector<routine_entry> entries;
    for (int i = 0; i < count; ++i) {
        routine_entry entry{memory.read<std::int16_t>(offsets + 2ull * i),
                            memory.read<std::uint64_t>(types + 8ull * i), memory.read_text(name, 1023)};
        // Names are stored one after another with no index, so each must be read to find the next,
        // hidden ones included. A name of 3 characters moves on by 4 bytes, its closing zero
        // counted.
        name += entry.name.size() + 1;
        if (i == 0 || entry.name.empty() || entry.name[0] != '@')
            entries.push_back(std::move(entry));
    }
    return entries;
}

// The n-th visible entry, counted from 1.
routine_entry entry_of(const dbg_target& target, std::uint64_t routine, int n) {
    std::vector<routine_entry> entries = visible_entries(target, routine);
    // An n outside 1 to the number of visible entries throws, and guarded in the calling export
    // makes that the failure value.
    if (n < 1 || static_cast<std::size_t>(n) > entries.size())
        throw dbg_proc_acc_error{};
    return entries[static_cast<std::size_t>(n - 1)];
}

// T fixes how many bytes are written, so a byte write leaves the neighbouring bytes alone. The
// last boolean and the return value agree: both are 1 only after the write has gone through.
template <typename T> int write_param(dbg_target* target, std::uint64_t base, int offset, T value) {
    dbg_library& library = dbg_library::get();
    library.last_boolean = 0;
    if (!stopped(target))
        return 0;
    return guarded(
        [&] {
            dbg_process_memory(target->process())
                .write<T>(value_address(*target, base, offset, false), value);
            library.last_boolean = 1;
            return 1;
        },
        0);
}

// The name starts where the fixed part of the descriptor ends. The read is limited to one byte
// less than what remains of the descriptor, so 20 remaining bytes allow 19 characters.
std::string routine_name_of(const dbg_target& target, std::uint64_t descriptor) {
    dbg_process_memory memory(target.process());
    auto size = memory.read<std::uint32_t>(descriptor + SW_ROUTINE_SIZE);
    // The sizes are unsigned: a descriptor no longer than its fixed part would make the length
    // below wrap to a huge number, so it is refused first.
    if (size <= SW_ROUTINE_VARIABLE)
        throw dbg_proc_acc_error{};
    return memory.read_text(descriptor + SW_ROUTINE_VARIABLE, size - SW_ROUTINE_VARIABLE - 1);
}
} // namespace

extern "C" {

int stepwick_get_stack_frames_count(dbg_target* target) {
    if (!stopped(target))
        return 0;
    return guarded([&] { return static_cast<int>(dbg_call_stack(*target).frames(true).size()); }, 0);
}

// Returns the value that the walk leaves in next. No size is passed, so the caller's array must
// have room for all the frames that the walk gives.
std::uint64_t stepwick_get_stack(dbg_target* target, dbg_frame* frames) {
    // A running program is reported as 1, apart from the 0 given for null arguments or a failed
    // walk.
    if (target != nullptr && target->status() == dbg_running)
        return 1;
    if (target == nullptr || frames == nullptr)
        return 0;
    return guarded(
        [&] {
            std::uint64_t next = 0;
            std::vector<dbg_frame> walked = dbg_call_stack(*target).frames(false, &next);
            std::copy(walked.begin(), walked.end(), frames);
            return next;
        },
        std::uint64_t(0));
}

const char* stepwick_file_by_bp(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr || !target->in_code(frame->code))
        return nullptr;
    // A frame's code address need not be the first of its line, so the entry covering it is looked
    // up. stepwick_breakpoint_add, which has the address of an entry, uses the exact lookup.
    const dbg_line_entry* entry = target->lines().covering(frame->code);
    if (entry == nullptr)
        return nullptr;
    return guarded(
        [&] { return keep(dbg_library::get().file_name_buffer, target->lines().file_name(*entry)); },
        static_cast<const char*>(nullptr));
}

// Uses the same tests and lookup as stepwick_file_by_bp, so file and line belong to the same
// entry. Here -1 stands for no line.
int stepwick_line_by_bp(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr || !target->in_code(frame->code))
        return -1;
    const dbg_line_entry* entry = target->lines().covering(frame->code);
    return entry != nullptr ? static_cast<std::int16_t>(entry->line) : -1;
}

const char* stepwick_routine_name(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return nullptr;
    return guarded(
        [&]() -> const char* {
            // The frame gives only a code address, so the descriptor is looked up first.
            // stepwick_get_routine_name is for callers that already have the descriptor.
            std::uint64_t descriptor = target->routine_descriptor_at(frame->code);
            if (descriptor == 0)
                return nullptr;
            return keep(dbg_library::get().routine_name_buffer, routine_name_of(*target, descriptor));
        },
        static_cast<const char*>(nullptr));
}

std::uint64_t stepwick_get_object(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return 0;
    return guarded([&] { return dbg_call_stack(*target).current(*frame); }, std::uint64_t(0));
}

// The descriptor is the key to the class, attribute and routine exports. It comes from a module of
// the target, so the caller does not own it and must not free it.
const dbg_class_descriptor* stepwick_get_class_magic(dbg_target* target, std::uint64_t object) {
    if (!stopped(target))
        return nullptr;
    return guarded([&] { return class_of(*target, object); },
                   static_cast<const dbg_class_descriptor*>(nullptr));
}

// Only the descriptor is asked, so the target is ignored and no stop is demanded, as in the
// attribute exports below. Null means no descriptor, no name or a failure inside.
const char* stepwick_get_class_name(dbg_target*, const dbg_class_descriptor* descriptor) {
    if (descriptor == nullptr)
        return nullptr;
    return guarded(
        [&]() -> const char* {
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
            // Attributes count from 1, and an n of 0 or less is taken as 1, so 0 and 1 give the
            // same name. stepwick_get_attr_offset does the same, which keeps name and offset
            // paired.
            std::optional<std::string> name = descriptor->attribute_name(n <= 0 ? 1 : n);
            return name ? keep(dbg_library::get().attribute_name_buffer, *name) : nullptr;
        },
        static_cast<const char*>(nullptr));
}

int stepwick_get_attr_offset(dbg_target*, const dbg_class_descriptor* descriptor, int n) {
    if (descriptor == nullptr)
        return 0;
    // An attribute without an offset gives 0, as a null descriptor does.
    return static_cast<int>(descriptor->attribute_offset(n <= 0 ? 1 : n).value_or(0));
}

int stepwick_is_string(dbg_target* target, std::uint64_t object) {
    if (!stopped(target))
        return 0;
    // An address that is no recognised object has a header of 0 here, so it answers 0 just as an
    // object that is not a string does.
    return guarded([&] { return (header_of(*target, object) & SW_HEADER_STRING) != 0 ? 1 : 0; }, 0);
}

int stepwick_is_array(dbg_target* target, std::uint64_t object) {
    if (!stopped(target))
        return 0;
    return guarded([&] { return (header_of(*target, object) & SW_HEADER_ARRAY) != 0 ? 1 : 0; }, 0);
}

// A returned 0 may be the stored value or a failure, so the caller checks the last boolean. The
// same holds for the pointer, byte and double variants.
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

const char* stepwick_get_string_param(dbg_target* target, std::uint64_t base, int offset, char result) {
    if (!stopped(target))
        return nullptr;
    return guarded(
        [&]() -> const char* {
            dbg_process_memory memory(target->process());
            // The slot holds a reference, not the text, so two steps are needed: read the
            // reference, then the string object it leads to. A void reference gives null, while an
            // empty string gives an empty text.
            auto reference = memory.read<std::uint64_t>(value_address(*target, base, offset, result != 0));
            if (reference == 0)
                return nullptr;
            return keep(dbg_library::get().string_buffer, dbg_read_eiffel_string(memory, reference));
        },
        static_cast<const char*>(nullptr));
}

int stepwick_get_array_count(dbg_target* target, std::uint64_t array) {
    return array_field(target, array, &array_layout::count);
}

int stepwick_get_array_lower(dbg_target* target, std::uint64_t array) {
    return array_field(target, array, &array_layout::lower);
}

// Array indices are not compared with the count: only unreadable memory fails.
unsigned char stepwick_get_array_value(dbg_target* target, std::uint64_t array, int kind, int index) {
    if (!stopped(target) || kind < kind_boolean || kind > kind_address)
        return 0;
    return guarded(
        [&]() -> unsigned char {
            array_layout layout = array_of(*target, array);
            // With lower 1 and items of 8 bytes, index 3 lies 16 bytes past the first item. The
            // difference is signed, so an index below lower gives an address before the first
            // item.
            std::uint64_t at = layout.area + SW_AREA_ITEMS +
                               static_cast<std::int64_t>(index - layout.lower) * layout.item_size;
            if (!read_kind(*target, at, kind))
                return 0;
            // For a boolean item the register holds the item, so 1 is returned for success: a
            // false item gives a return of 1 with the last boolean at 0.
            return kind == kind_boolean ? 1 : dbg_library::get().last_boolean.load();
        },
        static_cast<unsigned char>(0));
}

const char* stepwick_get_routine_name(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return nullptr;
    return guarded(
        [&] { return keep(dbg_library::get().routine_name_buffer, routine_name_of(*target, routine)); },
        static_cast<const char*>(nullptr));
}

int stepwick_is_once(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    // once_data_of throws when there is no once data, so the answer 0 comes from guarded's failure
    // value. Unreadable memory gives the same 0.
    return guarded([&] { return once_data_of(*target, routine) != 0 ? 1 : 0; }, 0);
}

int stepwick_is_once_called(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded(
        [&] {
            // The byte is returned as it stands in the once data, not narrowed to 0 or 1. A
            // routine that is not a once routine gives 0 through the throw in once_data_of.
            return static_cast<int>(dbg_process_memory(target->process())
                                        .read<std::uint8_t>(once_data_of(*target, routine) + SW_ONCE_CALLED));
        },
        0);
}

// The called flag is not consulted, so ask stepwick_is_once_called first to know whether the
// stored result was ever computed.
unsigned char stepwick_get_once_value(dbg_target* target, std::uint64_t routine, int kind) {
    if (!stopped(target) || routine == 0 || kind < kind_boolean || kind > kind_address)
        return 0;
    return guarded(
        [&]() -> unsigned char {
            std::uint64_t at = once_data_of(*target, routine) + SW_ONCE_RESULT;
            if (kind == kind_address) {
                auto reference = dbg_process_memory(target->process()).read<std::uint64_t>(at);
                dbg_library::get().last_pointer = reference != 0 ? reference + 4 : 0;
                return 1;
            }
            if (!read_kind(*target, at, kind))
                return 0;
            return kind == kind_boolean ? 1 : dbg_library::get().last_boolean.load();
        },
        static_cast<unsigned char>(0));
}

int stepwick_get_routines_count(dbg_target* target, const dbg_class_descriptor* descriptor) {
    return stopped(target) && descriptor != nullptr ? descriptor->routine_count() : 0;
}

std::uint64_t stepwick_get_frst_routine(dbg_target* target, const dbg_class_descriptor* descriptor) {
    // Reset before the test for a stop, so even a refused call puts the walk back at the start.
    routine_iteration = 0;
    if (!stopped(target))
        return 0;
    return guarded([&] { return routine_of_class(*target, descriptor, 0); }, std::uint64_t(0));
}

std::uint64_t stepwick_get_next_routine(dbg_target* target, const dbg_class_descriptor* descriptor) {
    if (!stopped(target))
        return 0;
    // The position is raised before use: the first call after stepwick_get_frst_routine gives
    // index 1. It also moves when the read fails or the list has ended, but not when the stop test
    // refuses the call.
    return guarded([&] { return routine_of_class(*target, descriptor, ++routine_iteration); },
                   std::uint64_t(0));
}

int stepwick_set_byte_param(dbg_target* target, std::uint64_t base, int offset, int value) {
    // Only the lowest byte is stored, so 0x141 writes 0x41.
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
    // The halves are joined and written as a 64-bit integer, which puts the double's bits in place
    // unchanged. Low 0 and high 0x3FF00000 store 1.0.
    return write_param<std::uint64_t>(target, base, offset, (std::uint64_t(high) << 32) | low);
}

// The address returned is what the exports with a routine parameter expect; 0 means that no
// routine was found, and those exports answer it with their failure value.
std::uint64_t stepwick_get_routine_id(dbg_target* target, const dbg_frame* frame) {
    if (!stopped(target) || frame == nullptr)
        return 0;
    return target->routine_descriptor_at(frame->code);
}

int stepwick_has_rescue_clause(dbg_target* target, const dbg_frame* frame) {
    // Frames with no code address or with one of these two marker words are answered with 0 before
    // any lookup is tried.
    if (!stopped(target) || frame == nullptr || frame->code == 0 ||
        frame->word == dbg_call_stack::kFirstRange || frame->word == dbg_call_stack::kSecondRange)
        return 0;
    return guarded(
        [&] {
            std::uint64_t routine = target->routine_descriptor_at(frame->code);
            if (routine == 0)
                return 0;
            return dbg_process_memory(target->process()).read<std::uint64_t>(routine + SW_ROUTINE_RESCUE) != 0
                       ? 1
                       : 0;
        },
        0);
}

// A routine counts as a function when its descriptor names a result type; a zero there, like a
// failed read, gives 0.
int stepwick_is_function(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded(
        [&] {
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
                // Arguments come before locals, so the count ends at the first offset that is not
                // positive. Offsets 16, 24 and -8 give 2.
                if (entry.offset <= 0)
                    break;
                ++count;
            }
            return count;
        },
        0);
}

// Counts arguments and locals together, so the locals number this less stepwick_get_args_count. It
// is also the highest n that the name and offset exports accept.
int stepwick_get_arg_loc_count(dbg_target* target, std::uint64_t routine) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded([&] { return static_cast<int>(visible_entries(*target, routine).size()); }, 0);
}

const char* stepwick_get_arg_name(dbg_target* target, std::uint64_t routine, int n) {
    if (!stopped(target) || routine == 0)
        return nullptr;
    return guarded(
        [&] { return keep(dbg_library::get().argument_name_buffer, entry_of(*target, routine, n).name); },
        static_cast<const char*>(nullptr));
}

// Uses the same numbering as stepwick_get_arg_name, hidden entries left out, so one n gives the
// name and offset of the same entry.
int stepwick_get_arg_offset(dbg_target* target, std::uint64_t routine, int n) {
    if (!stopped(target) || routine == 0)
        return 0;
    return guarded([&] { return static_cast<int>(entry_of(*target, routine, n).offset); }, 0);
}

// The Result of the frame's routine: in the once data for a once routine, else in the frame.
unsigned char stepwick_get_result_value(dbg_target* target, const dbg_frame* frame, int kind) {
    if (!stopped(target) || frame == nullptr || kind < kind_boolean || kind > kind_address)
        return 0;
    return guarded(
        [&]() -> unsigned char {
            std::uint64_t routine = target->routine_descriptor_at(frame->code);
            if (routine == 0)
                return 0;
            dbg_process_memory memory(target->process());
            // Read directly and not through once_data_of, because a zero here is the ordinary case
            // of a routine whose Result lies in its frame.
            auto once = memory.read<std::uint64_t>(routine + SW_ROUTINE_ONCE_DATA);
            std::uint64_t at = once != 0 ? once + SW_ONCE_RESULT
                                         : value_address(*target, frame->word, SW_FRAME_RESULT, true);
            if (kind == kind_address) {
                // This gives the reference stored in the Result. Passing the kind on to read_kind
                // would give the address of the slot holding it.
                dbg_library::get().last_pointer = memory.read<std::uint64_t>(at);
                return 1;
            }
            if (!read_kind(*target, at, kind))
                return 0;
            return kind == kind_boolean ? 1 : dbg_library::get().last_boolean.load();
        },
        static_cast<unsigned char>(0));
}

int stepwick_is_expanded(dbg_target*, const dbg_class_descriptor* descriptor) {
    return descriptor != nullptr && (descriptor->flags() & dbg_class_descriptor::kExpanded) ? 1 : 0;
}

int stepwick_put_array_str_value() {
    return 0; // strings of the program cannot be written
}
}
