// The run-time tables a debugged program announces, and the class table and routine table they
// lead to, read from the program's memory: here the input, laid out at kBase with the tables at
// its start and, after them, the references of the objects the front end asks about. A module
// that reads reads again to the same descriptors; type ids and addresses find the descriptors of
// the table; and the names and fields of a descriptor come from inside its bytes.
#include "FuzzRequire.h"
#include "host/HostProcess.h"

#include "DebuggeeLayout.h"
#include "dbg_eiffel_string.h"
#include "dbg_errors.h"
#include "dbg_module.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kBase = 0x10000;
constexpr int kAsked = 4;           // object references after the tables
constexpr int kAttributesRead = 64; // attributes whose names are read, so huge counts stay fast

std::unique_ptr<dbg_module> ReadModule(const dbg_process_memory& memory) {
    try {
        return dbg_module::read(memory, kBase);
    } catch (const dbg_proc_acc_error&) {
        return nullptr;
    }
}

void CheckDescriptor(const dbg_module& module, const dbg_class_descriptor& descriptor) {
    fuzz_require(module.by_address(descriptor.address()) != nullptr &&
                     module.by_address(descriptor.address())->address() == descriptor.address(),
                 "a descriptor's address finds a descriptor at that address");
    if (auto name = descriptor.name())
        fuzz_require(name->find('\0') == std::string::npos, "a class name is one text");
    int attributes = std::min<int>(descriptor.attribute_count(), kAttributesRead);
    for (int n = 1; n <= attributes; ++n) {
        descriptor.attribute_type(n);
        descriptor.attribute_offset(n);
        if (auto name = descriptor.attribute_name(n))
            fuzz_require(name->find('\0') == std::string::npos, "an attribute name is one text");
    }
    fuzz_require(!descriptor.attribute_name(0) &&
                     !descriptor.attribute_name(descriptor.attribute_count() + 1),
                 "attributes are numbered from 1 to their count");
}

bool SameModules(const dbg_module& a, const dbg_module& b, std::size_t types) {
    for (std::uint64_t id = 0; id <= types; ++id) {
        const dbg_class_descriptor* x = a.by_type_id(id);
        const dbg_class_descriptor* y = b.by_type_id(id);
        if ((x == nullptr) != (y == nullptr) ||
            (x && (x->address() != y->address() || x->name() != y->name())))
            return false;
    }
    return a.routines() == b.routines();
}

// What the front end asks of an object: its module, the class of a type reference, its text.
void AskAbout(const dbg_module& module, const dbg_process_memory& memory, std::uint64_t reference) {
    try {
        module.holds_object(memory, reference);
        const dbg_class_descriptor* type = module.by_type_reference(memory, reference);
        fuzz_require(type == nullptr || module.by_address(type->address()) != nullptr,
                     "a type reference finds a descriptor of the table");
        std::string text = dbg_read_eiffel_string(memory, reference);
        fuzz_require(text.find('\0') == std::string::npos, "a string's text is one text");
    } catch (const dbg_proc_acc_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HostProcess process;
    process.regions[kBase].assign(data, data + size);
    dbg_process_memory memory(&process);
    std::unique_ptr<dbg_module> module = ReadModule(memory);
    if (!module)
        return 0;
    std::int16_t count;
    std::memcpy(&count, module->tables().record.data() + SW_RT_CLASS_COUNT, sizeof count);
    std::size_t types = count < 0 ? 0 : static_cast<std::size_t>(count);
    fuzz_require(module->by_type_id(0) == nullptr && module->by_type_id(types + 1) == nullptr,
                 "type ids run from 1 to the class count");
    for (std::uint64_t id = 1; id <= types; ++id)
        if (const dbg_class_descriptor* descriptor = module->by_type_id(id))
            CheckDescriptor(*module, *descriptor);
    std::unique_ptr<dbg_module> again = ReadModule(memory);
    fuzz_require(again && SameModules(*module, *again, types), "a module read twice gives the same tables");
    for (int k = 0; k < kAsked; ++k) {
        std::uint64_t reference = 0;
        if (size >= SW_RT_SIZE + 8u * (k + 1))
            std::memcpy(&reference, data + SW_RT_SIZE + 8 * k, sizeof reference);
        AskAbout(*module, memory, reference);
    }
    return 0;
}
