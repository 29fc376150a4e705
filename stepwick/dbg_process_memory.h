// Reads from the debugged program's memory; a read that does not transfer the full length raises
// dbg_proc_acc_error.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

class dbg_process_memory {
public:
    explicit dbg_process_memory(HANDLE process) : process_(process) {}

    void read(std::uint64_t address, void* buffer, std::size_t length) const;

private:
    HANDLE process_;
};
