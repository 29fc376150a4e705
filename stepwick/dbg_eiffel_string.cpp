// The text of an Eiffel STRING object.
#include "dbg_eiffel_string.h"

#include "DebuggeeLayout.h"
#include "dbg_errors.h"

#include <algorithm>

namespace {
// Copies a string in two steps: the object gives the area reference and the count, then that many
// bytes are read from the area. Both headers and the count are checked before the buffer is
// allocated, so a stray reference cannot ask for gigabytes.
constexpr std::uint32_t kInvalidHeader = 0x80000000u;
constexpr std::uint32_t kMaxCount = 1u << 26; // longer counts are no string of a real program
} // namespace

std::string dbg_read_eiffel_string(const dbg_process_memory& memory, std::uint64_t reference) {
    if (memory.read<std::uint32_t>(reference + SW_OBJECT_HEADER) & kInvalidHeader)
        throw dbg_proc_acc_error{};
    auto area = memory.read<std::uint64_t>(reference + SW_STRING_AREA);
    auto count = memory.read<std::uint32_t>(reference + SW_STRING_COUNT);
    if (count > kMaxCount || (memory.read<std::uint32_t>(area) & kInvalidHeader))
        throw dbg_proc_acc_error{};
    std::string text(count, '\0');
    // An empty string still needs an area with a valid header.
    if (count > 0)
        memory.read(area + SW_AREA_ITEMS, text.data(), count);
    std::replace(text.begin(), text.end(), '\0', '\x80');
    return text;
}
