// Length of a call or repeated string instruction.
#include "dbg_call_length.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr std::uint8_t kStringInstructions[] = {0xA4, 0xA5, 0x6C, 0x6D, 0x6E, 0x6F,
                                                0xA6, 0xA7, 0xAE, 0xAF, 0xAA, 0xAB};

// In 64-bit code 0x40 to 0x4F are the REX prefixes.
bool is_prefix(std::uint8_t byte) {
    return byte == 0x66 || byte == 0x67 || (byte >= 0x40 && byte <= 0x4F);
}

// A repeat prefix, a REX prefix that widens the operands (rep stosq) and a string instruction.
unsigned repeated_string_length(const std::uint8_t* bytes, std::size_t size) {
    // Index 0 is the repeat prefix the caller has already matched. F3 48 AB moves past 48, finds
    // AB at index 2 and gives 3.
    std::size_t at = 1;
    if (at < size && bytes[at] >= 0x40 && bytes[at] <= 0x4F)
        ++at;
    if (at >= size || std::find(std::begin(kStringInstructions), std::end(kStringInstructions), bytes[at]) ==
                          std::end(kStringInstructions))
        return 0;
    return static_cast<unsigned>(at + 1);
}

// An indirect call through a ModR/M byte: its length follows the addressing form.
unsigned indirect_length(const std::uint8_t* bytes, std::size_t size) {
    if (size < 2)
        return 0;
    // The reg field extends opcode FF: 2 is a near and 3 a far indirect call, while other values
    // are jumps, pushes and the like.
    unsigned mod = bytes[1] >> 6, reg = (bytes[1] >> 3) & 7, rm = bytes[1] & 7;
    if (reg != 2 && reg != 3)
        return 0;
    static const unsigned by_mod[] = {2, 3, 6, 2};
    unsigned length = by_mod[mod];
    // An rm of 4 adds a SIB byte, whose base field 5 under mod 0 stands for a 4-byte displacement.
    // FF 54 24 08 has mod 1, so 3 + 1 = 4.
    if (mod < 3 && rm == 4) {
        ++length;
        if (size >= 3 && mod == 0 && (bytes[2] & 7) == 5)
            length += 4;
    }
    // RIP-relative form: FF 15 and its displacement take 2 + 4 = 6 bytes.
    if (mod == 0 && rm == 5)
        length += 4;
    return length;
}
} // namespace

unsigned dbg_call_length(const std::uint8_t* bytes, std::size_t size) {
    unsigned prefixes = 0;
    while (prefixes < size && is_prefix(bytes[prefixes]))
        ++prefixes;
    if (prefixes == size)
        return 0;
    const std::uint8_t* at = bytes + prefixes;
    std::size_t left = size - prefixes;
    unsigned length = 0;
    if (at[0] == 0xE8)
        length = 5;
    else if (at[0] == 0x9A)
        length = 7;
    else if (at[0] == 0xF2 || at[0] == 0xF3)
        length = repeated_string_length(at, left);
    else if (at[0] == 0xFF)
        length = indirect_length(at, left);
    // The length may exceed size, as E8 gives 5 however few bytes follow.
    return length == 0 ? 0 : length + prefixes;
}

bool dbg_ends_with_call(const std::uint8_t* bytes, std::size_t size) {
    // Tries each suffix from the shortest, as FF D0 is a call in 2 bytes; fewer than 2 bytes give
    // false.
    for (std::size_t length = 2; length <= size; ++length) {
        const std::uint8_t* start = bytes + size - length;
        std::size_t prefixes = 0;
        while (prefixes < length && is_prefix(start[prefixes]))
            ++prefixes;
        // Repeated string instructions also have a length in dbg_call_length but push no return
        // address, so they are ruled out here.
        bool repeated = prefixes < length && (start[prefixes] == 0xF2 || start[prefixes] == 0xF3);
        if (!repeated && dbg_call_length(start, length) == length)
            return true;
    }
    return false;
}
