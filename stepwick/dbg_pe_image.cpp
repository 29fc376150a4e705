// The facts of a PE file that the line reader needs.
#include "dbg_pe_image.h"

namespace {
// Offset in the DOS header of the field that gives the file offset of the PE signature.
constexpr std::uint64_t kPeOffsetField = 60;
constexpr std::uint64_t kFileHeaderSize = 24; // "PE\0\0" and the COFF file header
constexpr std::uint64_t kSectionSize = 40;
constexpr std::uint64_t kSectionAddress = 12;
constexpr std::size_t kNameSize = 8;
} // namespace

dbg_pe_image::dbg_pe_image(dbg_byte_view file) : file_(file) {
    auto pe = file_.read<std::uint32_t>(kPeOffsetField);
    if (!pe)
        return;
    const std::uint8_t* header = file_.at(*pe, kFileHeaderSize);
    if (header == nullptr || header[0] != 'P' || header[1] != 'E' || header[2] != 0 || header[3] != 0)
        return;
    // Both fields lie inside the 24 header bytes checked above, so their values are used without a
    // test of their own.
    auto sections = file_.read<std::uint16_t>(*pe + 6);
    auto optional_size = file_.read<std::uint16_t>(*pe + 20);
    // With the PE header at 128 and an optional header of 240 bytes, the table starts at 128 + 24
    // + 240 = 392.
    table_ = std::uint64_t(*pe) + kFileHeaderSize + *optional_size;
    // This check of the whole table lets section_number compare entries without a null test; when
    // it fails, count_ stays 0 and both lookups find nothing.
    if (!file_.contains(table_, kSectionSize * *sections))
        return;
    count_ = *sections;
    valid_ = true;
}

bool dbg_pe_image::has_nb09_trailer() const {
    if (file_.size() < 8)
        return false;
    const std::uint8_t* trailer = file_.at(file_.size() - 8, 4);
    return trailer != nullptr && std::memcmp(trailer, "NB09", 4) == 0;
}

unsigned dbg_pe_image::section_number(const char* name) const {
    std::size_t length = std::strlen(name);
    if (length > kNameSize)
        return 0;
    for (unsigned i = 0; i < count_; ++i) {
        const std::uint8_t* entry = file_.at(table_ + kSectionSize * i, kNameSize);
        // A name of 8 characters fills its field and has no terminator; a shorter one must be
        // followed by a zero, so ".text" does not match ".textbss".
        if (std::memcmp(entry, name, length) == 0 && (length == kNameSize || entry[length] == 0))
            return i + 1;
    }
    return 0;
}

std::optional<std::uint32_t> dbg_pe_image::section_address(unsigned number) const {
    if (number == 0 || number > count_)
        return std::nullopt;
    return file_.read<std::uint32_t>(table_ + kSectionSize * (number - 1) + kSectionAddress);
}
