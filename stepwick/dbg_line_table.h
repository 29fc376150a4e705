// The line table of a debugged program: where its source lines begin, read from the CodeView NB09
// line information appended to its executable and to each library it loads.
#pragma once

#include "dbg_byte_view.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct dbg_line_entry {
    std::uint64_t address;
    std::uint16_t line;
    std::uint16_t file;
    std::uint32_t in_code; // 1 when the line lies in the Eiffel code section "x.code"
};

class dbg_line_table {
public:
    // Name of the section that holds the Eiffel code; the trace filter keeps only its lines.
    static constexpr const char* kCodeSection = "x.code";

    dbg_line_table() = default;
    // Reads the table of a file mapped at load_address; a file without usable NB09 information of
    // its "x.code" section gives an empty table. The handle stays the caller's.
    static dbg_line_table from_file(HANDLE file, std::uint64_t load_address);
    static dbg_line_table from_image(dbg_byte_view image, std::uint64_t load_address);
    // 1 when the file at path (possibly in double quotes) has NB09 information and "x.code".
    static int has_debug_info(const char* path);

    // Takes in the table of a library loaded above the program's first line.
    void merge(dbg_line_table&& library);

    bool has_entries() const { return !entries_.empty(); }
    std::size_t entry_count() const { return entries_.size(); }
    std::size_t file_count() const { return names_.size(); }
    void set_filter(bool filter) { filter_ = filter; }

    // Lookups; each gives nothing for an entry outside "x.code" while the filter is set.
    const dbg_line_entry* exact(std::uint64_t address) const;
    const dbg_line_entry* covering(std::uint64_t address) const;
    const dbg_line_entry* first_at_or_after(std::uint64_t address) const;
    const char* file_name(const dbg_line_entry& entry) const { return names_[entry.file].c_str(); }

    // Code addresses of a source line; a line without code gives the nearest following line of
    // the same file that has code. File names match without regard to case, also as the part
    // after the last backslash.
    std::vector<std::uint64_t> addresses_of(const char* file, int line) const;

private:
    struct search_result {
        std::size_t index;
        bool exact;
        bool found;
    };
    search_result search(std::uint64_t key) const;
    const dbg_line_entry* visible(std::size_t index) const;
    bool file_matches(std::uint16_t file, const char* name) const;
    void sort();
    std::uint16_t file_index(const std::string& name);
    void read_module(dbg_byte_view image, std::uint64_t module, const class dbg_pe_image& pe, unsigned code,
                     std::uint64_t load_address);

    std::vector<dbg_line_entry> entries_;
    std::vector<std::string> names_;
    bool filter_ = false;
};
