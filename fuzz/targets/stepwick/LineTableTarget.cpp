// The debugged program's image as the line reader meets it: the PE headers, the section table and
// the appended CodeView line information. The table read from memory and from the file is the
// same; its entries ascend and name files it has; every lookup gives an entry of the table that
// answers what was asked; each entry's line resolves back to its address; and merging a library
// loaded above keeps every entry and file.
#include "FuzzFiles.h"
#include "FuzzRequire.h"

#include "dbg_line_table.h"
#include "dbg_pe_image.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint64_t kLoad = 0x140000000ull;
// Far above kLoad, so that a table read at this base normally starts after the program's table.
// CheckMerge still compares the first addresses before it relies on that.
constexpr std::uint64_t kLibraryLoad = 0x7FF000000000ull;
constexpr std::size_t kLookedUp = 64; // entries whose lookups are checked, so large tables stay fast

// The entries' addresses in table order; the filter must be off.
std::vector<std::uint64_t> Addresses(const dbg_line_table& table) {
    std::vector<std::uint64_t> addresses;
    // The count ends the walk, not the pointer: the entries are read as one contiguous array. For
    // an empty table the condition fails at once, so the pointer is neither read nor advanced.
    for (const dbg_line_entry* e = table.first_at_or_after(0); addresses.size() < table.entry_count();
         e = e + 1)
        addresses.push_back(e->address);
    return addresses;
}

// Tells whether a lookup result points into the table's own array, from the first entry up to but
// excluding the end. The callers read the entry's fields only after this has held.
bool Inside(const dbg_line_table& table, const dbg_line_entry* entry) {
    const dbg_line_entry* first = table.first_at_or_after(0);
    return entry != nullptr && entry >= first && entry < first + table.entry_count();
}

void CheckCovering(const dbg_line_table& table, const std::vector<std::uint64_t>& addresses,
                   std::uint64_t at) {
    const dbg_line_entry* covering = table.covering(at);
    // A table of one entry is a case of its own: the lookup must give null for any address but the
    // entry's, whereas larger tables must always give an entry.
    if (addresses.size() == 1) {
        fuzz_require((covering != nullptr) == (at == addresses.front()),
                     "a single entry covers only its address");
        return;
    }
    fuzz_require(Inside(table, covering), "the covering entry is one of the table");
    // Below the first entry nothing can cover the address, so only membership in the table is
    // required there.
    if (at < addresses.front())
        return;
    fuzz_require(covering->address <= at, "the covering entry starts at or below the address");
    // Compares positions rather than pointers, so any of several entries at one address will do.
    // With addresses 10, 20, 20, 30 and a query of 25, an answer of 20 gives position 3 on both
    // sides; an answer of 10 would give 1 against 3.
    fuzz_require(std::upper_bound(addresses.begin(), addresses.end(), covering->address) ==
                     std::upper_bound(addresses.begin(), addresses.end(), at),
                 "no entry lies between the covering entry and the address");
}

void CheckFollowing(const dbg_line_table& table, const std::vector<std::uint64_t>& addresses,
                    std::uint64_t at) {
    const dbg_line_entry* following = table.first_at_or_after(at);
    fuzz_require(Inside(table, following), "the following entry is one of the table");
    // Past the last entry nothing follows, yet the lookup must still have given an entry of the
    // table.
    if (at > addresses.back())
        return;
    fuzz_require(following->address >= at, "the following entry starts at or after the address");
    // With addresses 10, 20, 30 and a query of 15, an answer of 20 gives position 1 on both sides;
    // an answer of 30 would give 1 against 2.
    fuzz_require(std::lower_bound(addresses.begin(), addresses.end(), at) ==
                     std::lower_bound(addresses.begin(), addresses.end(), following->address),
                 "no entry lies between the address and the following entry");
}

void CheckEntry(const dbg_line_table& table, const std::vector<std::uint64_t>& addresses,
                const dbg_line_entry& entry) {
    // Compared by address and not by pointer, since entries may share an address and the lookup
    // may give another of them.
    const dbg_line_entry* exact = table.exact(entry.address);
    fuzz_require(Inside(table, exact) && exact->address == entry.address,
                 "an entry's address finds it exactly");
    // The neighbours probe both sides of the boundary. For an entry at address 0 the subtraction
    // wraps to the highest address, which the checks handle like any other query.
    for (std::uint64_t at : {entry.address - 1, entry.address, entry.address + 1}) {
        CheckCovering(table, addresses, at);
        CheckFollowing(table, addresses, at);
    }
    std::vector<std::uint64_t> lines = table.addresses_of(table.file_name(entry), entry.line);
    fuzz_require(std::find(lines.begin(), lines.end(), entry.address) != lines.end(),
                 "an entry's line resolves to its address");
}

void CheckTable(const dbg_line_table& table) {
    if (!table.has_entries())
        return;
    std::vector<std::uint64_t> addresses = Addresses(table);
    // Comes before the lookup checks because their binary searches need sorted addresses. Equal
    // neighbours pass.
    fuzz_require(std::is_sorted(addresses.begin(), addresses.end()), "the entries ascend by address");
    const dbg_line_entry* first = table.first_at_or_after(0);
    for (std::size_t i = 0; i < table.entry_count(); ++i)
        fuzz_require(first[i].file < table.file_count(), "an entry names a file of the table");
    // Spreads the checked entries over the whole table: 1000 entries give a step of 15 and 67
    // checks. Below 64 entries the division gives 0, and the lower bound of 1 keeps the loop
    // moving.
    std::size_t step = std::max<std::size_t>(1, table.entry_count() / kLookedUp);
    for (std::size_t i = 0; i < table.entry_count(); i += step)
        CheckEntry(table, addresses, first[i]);
    // Each half is taken before adding, so the midpoint of two high addresses cannot overflow.
    for (std::uint64_t at :
         {std::uint64_t{0}, addresses.front() / 2 + addresses.back() / 2, ~std::uint64_t{0}}) {
        CheckCovering(table, addresses, at);
        CheckFollowing(table, addresses, at);
    }
}

// Compares files by name, not by index. The equal counts tested first keep the walk inside both
// tables.
bool SameEntries(const dbg_line_table& a, const dbg_line_table& b) {
    if (a.entry_count() != b.entry_count() || a.file_count() != b.file_count())
        return false;
    const dbg_line_entry* x = a.first_at_or_after(0);
    const dbg_line_entry* y = b.first_at_or_after(0);
    for (std::size_t i = 0; i < a.entry_count(); ++i)
        if (x[i].address != y[i].address || x[i].line != y[i].line || x[i].in_code != y[i].in_code ||
            std::string(a.file_name(x[i])) != b.file_name(y[i]))
            return false;
    return true;
}

void CheckMerge(dbg_byte_view image, const dbg_line_table& program) {
    // Built afresh from the image because merging changes it, while the program's table is still
    // needed for comparison.
    dbg_line_table merged = dbg_line_table::from_image(image, kLoad);
    dbg_line_table library = dbg_line_table::from_image(image, kLibraryLoad);
    // Counted before the merge, which takes the library's contents by move.
    std::size_t entries = library.entry_count(), files = library.file_count();
    // The test for entries comes first, as an empty table has no front address.
    bool above = program.has_entries() && Addresses(library).front() > Addresses(program).front();
    merged.merge(std::move(library));
    if (!above)
        return;
    fuzz_require(merged.entry_count() == program.entry_count() + entries &&
                     merged.file_count() == program.file_count() + files,
                 "a library merged above the program keeps every entry and file");
    CheckTable(merged);
}

// The file-based reading: the same table, and the debug-information test agrees with it.
void CheckFile(const std::uint8_t* data, std::size_t size, const dbg_line_table& table) {
    std::string path = fuzz_fresh_folder() + "/program.exe";
    fuzz_write_file(path, data, size);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    fuzz_require(file != INVALID_HANDLE_VALUE, "the host opens the program file");
    // Uses the same load address as the table from memory, without which no address would match.
    fuzz_require(SameEntries(dbg_line_table::from_file(file, kLoad), table),
                 "the file gives the image's table");
    CloseHandle(file);
    // Takes the path in quotes, as on a command line. The check runs one way only: a table without
    // entries demands nothing of the result.
    int has_info = dbg_line_table::has_debug_info(("\"" + path + "\"").c_str());
    fuzz_require(!table.has_entries() || has_info == 1, "a program with lines has debug information");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dbg_byte_view image(data, size);
    dbg_pe_image pe(image);
    // Section numbers start at 1.
    for (unsigned n = 1; pe.valid() && n <= pe.section_count() && n <= kLookedUp; ++n)
        fuzz_require(pe.section_address(n).has_value(), "a section of a valid table has an address");
    dbg_line_table table = dbg_line_table::from_image(image, kLoad);
    CheckTable(table);
    // Collected before the filter goes on, because the walk needs the unfiltered table.
    std::vector<std::uint64_t> addresses = Addresses(table);
    table.set_filter(true);
    for (std::size_t i = 0; i < addresses.size() && i < kLookedUp; ++i) {
        const dbg_line_entry* entry = table.covering(addresses[i]);
        fuzz_require(entry == nullptr || entry->in_code == 1,
                     "the filter keeps only lines of the code section");
    }
    // Must be off again before the merge and file checks, which walk all entries of this table.
    table.set_filter(false);
    CheckMerge(image, table);
    CheckFile(data, size, table);
    return 0;
}
