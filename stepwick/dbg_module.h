// One module of the debugged program, as its announced run-time tables describe it: the copy of
// the tables, the code and run-time ranges they give, and the module's class table with the
// engine's copies of its class descriptors.
#pragma once

#include "dbg_class_descriptor.h"
#include "dbg_process_memory.h"
#include "dbg_runtime_tables.h"

#include <memory>
#include <vector>

class dbg_module {
public:
    // Reads the tables, the routine address table and the class table at the announced address;
    // raises dbg_proc_acc_error when the tables or the class array cannot be read.
    static std::unique_ptr<dbg_module> read(const dbg_process_memory& memory, std::uint64_t address);

    const dbg_runtime_tables& tables() const { return tables_; }
    const std::vector<std::uint64_t>& routines() const { return routines_; }
    bool in_code(std::uint64_t address) const;
    bool in_routine_range(std::uint64_t address) const;
    bool in_first_runtime_range(std::uint64_t address) const;
    bool in_second_runtime_range(std::uint64_t address) const;
    // Whether the memory layout block places the object in this module.
    bool holds_object(const dbg_process_memory& memory, std::uint64_t reference) const;

    // Type ids 1 to C; anything else, and a type without descriptor, gives nullptr.
    const dbg_class_descriptor* by_type_id(std::uint64_t type_id) const;
    const dbg_class_descriptor* by_address(std::uint64_t address) const;
    // A type reference below 0x10000 is a type id, else the address of a descriptor whose type
    // id is taken; the type is looked up in this module's class table.
    const dbg_class_descriptor* by_type_reference(const dbg_process_memory& memory,
                                                  std::uint64_t reference) const;

private:
    dbg_module() = default;
    void read_classes(const dbg_process_memory& memory);
    void read_routines(const dbg_process_memory& memory);

    dbg_runtime_tables tables_;
    std::vector<std::uint64_t> routines_;
    std::vector<std::uint64_t> class_addresses_; // by type id, 0 to C
    std::vector<std::unique_ptr<dbg_class_descriptor>> classes_;
};
