// Reads from and writes into the debugged program's memory.
#include "dbg_process_memory.h"

#include "dbg_errors.h"

#include <algorithm>
#include <vector>

namespace {
constexpr std::uint64_t kPage = 4096;
}

void dbg_process_memory::read(std::uint64_t address, void* buffer, std::size_t length) const {
    SIZE_T done = 0;
    if (!ReadProcessMemory(process_, reinterpret_cast<LPCVOID>(address), buffer, length, &done) ||
        done != length)
        throw dbg_proc_acc_error{};
}

void dbg_process_memory::write(std::uint64_t address, const void* buffer, std::size_t length) const {
    SIZE_T done = 0;
    if (!WriteProcessMemory(process_, reinterpret_cast<LPVOID>(address), buffer, length, &done) ||
        done != length)
        throw dbg_proc_acc_error{};
}

std::string dbg_process_memory::read_text(std::uint64_t address, std::size_t max_length) const {
    std::string text;
    std::vector<char> chunk(kPage);
    while (text.size() < max_length) {
        // The first chunk ends at a page boundary and later ones start on one: from address 8176
        // it takes 4096 - 4080 = 16 bytes, then up to a whole page from 8192. No chunk exceeds the
        // buffer.
        std::size_t wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(kPage - address % kPage, max_length - text.size()));
        // A failed read raises and drops the text gathered so far, so a text without its zero
        // before an unreadable page gives an error, not a shortened result.
        read(address, chunk.data(), wanted);
        auto end = std::find(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(wanted), '\0');
        text.append(chunk.begin(), end);
        if (end != chunk.begin() + static_cast<std::ptrdiff_t>(wanted))
            break;
        address += wanted;
    }
    return text;
}
