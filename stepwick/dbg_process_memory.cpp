// Reads from the debugged program's memory.
#include "dbg_process_memory.h"

#include "dbg_errors.h"

void dbg_process_memory::read(std::uint64_t address, void* buffer, std::size_t length) const {
    SIZE_T done = 0;
    if (!ReadProcessMemory(process_, reinterpret_cast<LPCVOID>(address), buffer, length, &done) ||
        done != length)
        throw dbg_proc_acc_error{};
}
