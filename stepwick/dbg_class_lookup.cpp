// The engine's class descriptor copies found from what the stopped program holds.
#include "dbg_class_lookup.h"

#include "DebuggeeLayout.h"
#include "dbg_target.h"

namespace {
// Turns an object or a descriptor address into the engine's copy by asking the target's modules in
// turn. For an object the first module that holds it decides: the type id in its header counts
// only within that module's table, so no later module is tried, even when the id has no descriptor
// there.
constexpr std::uint32_t kInvalidHeader = 0x80000000u;
}

const dbg_class_descriptor* dbg_class_of(const dbg_target& target, std::uint64_t object) {
    if (object == 0)
        return nullptr;
    dbg_process_memory memory(target.process());
    for (const auto& module : target.modules()) {
        if (!module->holds_object(memory, object))
            continue;
        auto header = memory.read<std::uint32_t>(object + SW_OBJECT_HEADER);
        if (header & kInvalidHeader)
            return nullptr;
        return module->by_type_id(header & SW_HEADER_TYPE_MASK);
    }
    return nullptr;
}

const dbg_class_descriptor* dbg_class_at(const dbg_target& target, std::uint64_t address) {
    if (address == 0)
        return nullptr;
    for (const auto& module : target.modules())
        if (const dbg_class_descriptor* descriptor = module->by_address(address))
            return descriptor;
    return nullptr;
}
