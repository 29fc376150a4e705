// One module of the debugged program and its class table.
#include "dbg_module.h"

#include "DebuggeeLayout.h"
#include "dbg_errors.h"

namespace {
// Takes a snapshot of one module's tables and answers questions about addresses, objects and types
// from it. read fetches the module record first, because read_classes and read_routines find their
// tables through its words. A failure on the record or the class array ends the read with an
// exception, while a bad descriptor or routine table only leaves a gap. Object regions are the
// exception to the snapshot: holds_object fetches them at each call.
constexpr std::uint32_t kMaxDescriptor = 1u << 20; // a larger size word is no descriptor
constexpr std::uint32_t kMaxRoutines = 1u << 20;
constexpr std::uint64_t kLastTypeIdReference = 0xFFFF;
constexpr int kLayoutRegions[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12};
} // namespace

std::unique_ptr<dbg_module> dbg_module::read(const dbg_process_memory& memory, std::uint64_t address) {
    std::unique_ptr<dbg_module> module(new dbg_module);
    module->tables_.address = address;
    memory.read(address, module->tables_.record.data(), module->tables_.record.size());
    module->read_classes(memory);
    module->read_routines(memory);
    return module;
}

void dbg_module::read_classes(const dbg_process_memory& memory) {
    std::int16_t count = 0;
    std::memcpy(&count, tables_.record.data() + SW_RT_CLASS_COUNT, sizeof count);
    // Type ids run from 0 to the count, so a count of 5 needs 6 slots; a negative count still
    // leaves slot 0.
    std::size_t types = count < 0 ? 1 : std::size_t(count) + 1;
    class_addresses_.resize(types);
    memory.read(tables_.word(SW_RT_CLASS_ARRAY), class_addresses_.data(), 8 * types);
    classes_.resize(types);
    for (std::size_t id = 0; id < types; ++id) {
        std::uint64_t at = class_addresses_[id];
        if (at == 0)
            continue;
        try {
            auto size = memory.read<std::uint32_t>(at + SW_CLASS_SIZE);
            // A size below the fixed part could not hold the counts that locate the rest. Skipped
            // types keep their empty slot, so the index stays equal to the type id.
            if (size < SW_CLASS_VARIABLE || size > kMaxDescriptor)
                continue;
            std::vector<std::uint8_t> bytes(size);
            memory.read(at, bytes.data(), size);
            // The descriptor keeps a reference to this module, which therefore must stay at its
            // heap address.
            classes_[id] = std::make_unique<dbg_class_descriptor>(at, std::move(bytes), *this);
        } catch (const dbg_proc_acc_error&) {
            // an unreadable descriptor leaves its type without one
        }
    }
}

// A routine address table that cannot be read contributes no routines.
void dbg_module::read_routines(const dbg_process_memory& memory) {
    std::uint64_t table = tables_.word(SW_RT_ROUTINE_TABLE);
    try {
        auto count = memory.read<std::uint32_t>(table + SW_RTAB_COUNT);
        if (count > kMaxRoutines)
            return;
        std::vector<std::uint64_t> entries(count);
        memory.read(table + SW_RTAB_ENTRIES, entries.data(), 8ull * count);
        routines_ = std::move(entries);
    } catch (const dbg_proc_acc_error&) {
        routines_.clear();
    }
}

bool dbg_module::in_code(std::uint64_t address) const {
    return address > tables_.word(SW_RT_CODE_LOW) && address < tables_.word(SW_RT_CODE_HIGH);
}

bool dbg_module::in_routine_range(std::uint64_t address) const {
    return address > tables_.word(SW_RT_ROUTINE_LOW) && address < tables_.word(SW_RT_CODE_HIGH);
}

bool dbg_module::in_first_runtime_range(std::uint64_t address) const {
    return address >= tables_.word(SW_RT_RANGE1_START) && address < tables_.word(SW_RT_RANGE1_END);
}

// The end of the first range is the start of the second, so an address equal to it belongs here
// and to one range only.
bool dbg_module::in_second_runtime_range(std::uint64_t address) const {
    return address >= tables_.word(SW_RT_RANGE1_END) && address < tables_.word(SW_RT_RANGE2_END);
}

bool dbg_module::holds_object(const dbg_process_memory& memory, std::uint64_t reference) const {
    std::vector<std::uint8_t> block(SW_LAYOUT_SIZE);
    memory.read(tables_.word(SW_RT_LAYOUT_BLOCK), block.data(), block.size());
    auto word = [&block](std::size_t offset) {
        std::uint64_t value;
        std::memcpy(&value, block.data() + offset, sizeof value);
        return value;
    };
    for (int k : kLayoutRegions) {
        std::uint64_t start = word(SW_LAYOUT_REGION_STRIDE * k);
        std::uint64_t end = word(SW_LAYOUT_REGION_STRIDE * k + SW_LAYOUT_REGION_END);
        // Both bounds are exclusive: a reference equal to a region's start is not an object in it.
        if (reference > start && reference < end)
            return true;
    }
    std::uint64_t words = word(SW_LAYOUT_WORD_TABLE);
    // The word table's entry 0 is left out: with 6 type slots, references above words and up to
    // words + 40 are accepted. There is at least one slot, so the subtraction cannot wrap.
    return reference > words && reference <= words + 8 * (class_addresses_.size() - 1);
}

const dbg_class_descriptor* dbg_module::by_type_id(std::uint64_t type_id) const {
    // Type id 0 means no class here, even if its slot was filled.
    if (type_id == 0 || type_id >= classes_.size())
        return nullptr;
    return classes_[type_id].get();
}

const dbg_class_descriptor* dbg_module::by_address(std::uint64_t address) const {
    for (const auto& descriptor : classes_)
        if (descriptor && descriptor->address() == address)
            return descriptor.get();
    return nullptr;
}

const dbg_class_descriptor* dbg_module::by_type_reference(const dbg_process_memory& memory,
                                                          std::uint64_t reference) const {
    // A small value is itself the type id, so 0x12 is type 18. A larger one is the address of a
    // descriptor in the program, whose type id is read there; that read can raise
    // dbg_proc_acc_error.
    if (reference <= kLastTypeIdReference)
        return by_type_id(reference);
    return by_type_id(memory.read<std::uint16_t>(reference + SW_CLASS_TYPE_ID));
}
