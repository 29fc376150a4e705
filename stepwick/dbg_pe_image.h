// The facts of a PE file that the line reader needs: whether it ends in CodeView NB09 data, and
// its section table (found at the PE header + 24 + the size of the optional header).
#pragma once

#include "dbg_byte_view.h"

#include <cstdint>
#include <optional>

class dbg_pe_image {
public:
    explicit dbg_pe_image(dbg_byte_view file);

    // A readable PE header with its signature and a section table that lies inside the file.
    bool valid() const { return valid_; }
    // The last 8 bytes start with "NB09"; later CodeView versions are not read.
    bool has_nb09_trailer() const;
    // 1-based number of the section with exactly this name, 0 when there is none.
    unsigned section_number(const char* name) const;
    // Virtual address of section 1..count.
    std::optional<std::uint32_t> section_address(unsigned number) const;
    unsigned section_count() const { return count_; }

private:
    dbg_byte_view file_;
    std::uint64_t table_ = 0;
    unsigned count_ = 0;
    bool valid_ = false;
};
