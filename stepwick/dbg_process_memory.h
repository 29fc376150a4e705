// Reads from and writes into the debugged program's memory; a transfer that does not move the full
// length raises dbg_proc_acc_error.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

class dbg_process_memory {
public:
    explicit dbg_process_memory(HANDLE process) : process_(process) {}

    void read(std::uint64_t address, void* buffer, std::size_t length) const;
    void write(std::uint64_t address, const void* buffer, std::size_t length) const;
    template <typename T> T read(std::uint64_t address) const {
        T value;
        read(address, &value, sizeof value);
        return value;
    }
    template <typename T> void write(std::uint64_t address, T value) const {
        write(address, &value, sizeof value);
    }
    // A zero-terminated text of at most max_length characters, read page by page so that a text
    // ending just before an unreadable page is still read whole.
    std::string read_text(std::uint64_t address, std::size_t max_length) const;

private:
    HANDLE process_;
};
