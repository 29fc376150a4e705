// Open addressing with linear probing, at most half full.
#include "name_table.h"

#include <cstring>

namespace {

// Eight bytes at a time: a large text file has a million names to look up, and a byte at a time
// was most of the lookup. The high half of a last product depends on every byte.
std::uint32_t HashOfName(const char* name, std::size_t length) {
    constexpr std::uint64_t kFactor = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = length;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, name + i, sizeof word);
        hash = (((hash << 5) | (hash >> 59)) ^ word) * kFactor;
    }
    std::uint64_t tail = 0;
    for (; i < length; ++i)
        tail = (tail << 8) | static_cast<unsigned char>(name[i]);
    hash = (((hash << 5) | (hash >> 59)) ^ tail) * kFactor;
    return static_cast<std::uint32_t>((hash * kFactor) >> 32);
}

// Names are a few bytes long, and the C library's comparison is a call into another module for
// each of the million names of a large file.
bool SameBytes(const char* a, const char* b, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

std::size_t HashOfSign(int sign) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(sign) * 2654435761u);
}

std::size_t TableSize(int entries) {
    std::size_t size = 8;
    while (size < 2 * static_cast<std::size_t>(entries))
        size *= 2;
    return size;
}

} // namespace

name_table::name_table(const name_server& names) {
    std::size_t size = TableSize(names.count());
    mask = size - 1;
    by_name.resize(size);
    by_sign.resize(size, nullptr);
    for (int pos = 1; pos <= names.count(); ++pos) {
        const NameId& entry = names.entry_at(pos);
        const char* text = entry.name.text() ? entry.name.text() : "";
        std::size_t length = std::strlen(text);
        std::uint32_t hash = HashOfName(text, length);
        std::size_t at = hash & mask;
        while (by_name[at].entry)
            at = (at + 1) & mask;
        by_name[at] = {&entry, text, length, hash};
    }
    for (int pos = 1; pos <= names.sorted_by_sign.count(); ++pos) {
        const IdName* entry = names.sorted_by_sign.item(pos);
        std::size_t at = HashOfSign(entry->sign) & mask;
        while (by_sign[at])
            at = (at + 1) & mask;
        by_sign[at] = entry;
    }
}

const NameId* name_table::named(const char* name, std::size_t length) const {
    std::uint32_t hash = HashOfName(name, length);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const name_slot& slot = by_name[at];
        if (!slot.entry)
            return nullptr;
        if (slot.hash == hash && slot.length == length && SameBytes(slot.text, name, length))
            return slot.entry;
    }
}

const IdName* name_table::of_sign(int sign) const {
    for (std::size_t at = HashOfSign(sign) & mask;; at = (at + 1) & mask) {
        const IdName* entry = by_sign[at];
        if (!entry || entry->sign == sign)
            return entry;
    }
}
