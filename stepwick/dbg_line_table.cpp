// The line table of a debugged program, read from CodeView NB09 line information.
#include "dbg_line_table.h"

#include "dbg_mapped_file.h"
#include "dbg_pe_image.h"

#include <algorithm>
#include <limits>

namespace {
// Builds a table of line addresses from the debug data at the end of an executable and answers
// lookups on it. from_image finds the directory, read_module adds the lines of one source module
// at a time, and a final sort puts them in address order, which search and the other address
// lookups depend on. Entries name their file by a 16-bit index into names_, so reading and merging
// both keep the number of names within that range.
constexpr std::uint16_t kSourceModule = 0x0127;
constexpr std::uint64_t kDirectoryHeader = 16;
constexpr std::uint64_t kDirectoryEntry = 12;
constexpr std::uint64_t kLinePair = 6; // the bytes of one line pair in a line block

struct HandleCloser {
    HANDLE handle;
    ~HandleCloser() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
} // namespace

dbg_line_table dbg_line_table::from_file(HANDLE file, std::uint64_t load_address) {
    dbg_mapped_file mapped(file);
    if (!mapped.valid())
        return {};
    return from_image(dbg_byte_view(mapped.data(), mapped.size()), load_address);
}

dbg_line_table dbg_line_table::from_image(dbg_byte_view image, std::uint64_t load_address) {
    dbg_line_table table;
    dbg_pe_image pe(image);
    if (!pe.valid() || !pe.has_nb09_trailer())
        return table;
    unsigned code = pe.section_number(kCodeSection);
    if (code == 0)
        return table;
    // The last four bytes of the file hold the distance from its end back to the base of the debug
    // data: a file of 10000 bytes with distance 2000 has its base at 8000. The directory and
    // module offsets count from that base.
    auto distance = image.read<std::uint32_t>(image.size() - 4);
    if (!distance || *distance > image.size())
        return table;
    std::uint64_t base = image.size() - *distance;
    auto directory_offset = image.read<std::uint32_t>(base + 4);
    if (!directory_offset)
        return table;
    std::uint64_t directory = base + *directory_offset;
    auto count = image.read<std::uint32_t>(directory + 4);
    // This one check covers the whole directory, so the reads in the loop below can be
    // dereferenced without a test of their own.
    if (!count || !image.contains(directory + kDirectoryHeader, kDirectoryEntry * *count))
        return table;
    for (std::uint64_t i = 0; i < *count; ++i) {
        std::uint64_t entry = directory + kDirectoryHeader + kDirectoryEntry * i;
        if (*image.read<std::uint16_t>(entry) != kSourceModule)
            continue;
        table.read_module(image, base + *image.read<std::uint32_t>(entry + 4), pe, code, load_address);
    }
    table.sort();
    return table;
}

// One source module contributes the lines of its first source file, all placed in the section of
// its first segment. A module whose counts or offsets leave the file is skipped whole, and so is
// one that would take the table past the line pairs the file has room for: directory entries or
// line blocks that point at the same bytes again would otherwise multiply a small file into
// billions of entries.
void dbg_line_table::read_module(dbg_byte_view image, std::uint64_t module, const dbg_pe_image& pe,
                                 unsigned code, std::uint64_t load_address) {
    auto files = image.read<std::uint16_t>(module);
    auto segments = image.read<std::uint16_t>(module + 2);
    if (!files || !segments || *files == 0 || *segments == 0)
        return;
    auto file_offset = image.read<std::uint32_t>(module + 4);
    // The segment numbers lie behind 4 bytes for each file and 8 for each segment: with 2 files
    // and 1 segment the first number is at module + 20.
    auto segment = image.read<std::uint16_t>(module + 4 + 4ull * *files + 8ull * *segments);
    if (!file_offset || !segment)
        return;
    auto section = pe.section_address(*segment);
    if (!section)
        return;
    std::uint64_t record = module + *file_offset;
    auto blocks = image.read<std::uint16_t>(record);
    if (!blocks)
        return;
    // Each block takes 12 bytes ahead of the name, of which only its 4-byte offset is used here.
    // With 2 blocks the length byte is at record + 28 and the name at record + 29.
    auto name_length = image.read<std::uint8_t>(record + 4 + 12ull * *blocks);
    const std::uint8_t* name = name_length ? image.at(record + 5 + 12ull * *blocks, *name_length) : nullptr;
    if (name == nullptr || names_.size() > std::numeric_limits<std::uint16_t>::max())
        return;

    // A file of 600 bytes has room for 100 pairs; when 40 entries are in the table, this module
    // may add 60. The subtraction cannot wrap, because each module stays within the room it was
    // given.
    std::uint64_t room = image.size() / kLinePair - entries_.size();
    // Lines are gathered apart from the table, so that a bad block found halfway leaves nothing of
    // the module behind.
    std::vector<dbg_line_entry> lines;
    for (std::uint64_t b = 0; b < *blocks; ++b) {
        auto block_offset = image.read<std::uint32_t>(record + 4 + 4 * b);
        if (!block_offset)
            return;
        std::uint64_t block = module + *block_offset;
        auto pairs = image.read<std::uint16_t>(block + 2);
        if (!pairs || !image.contains(block + 4, kLinePair * *pairs) || *pairs > room - lines.size())
            return;
        for (std::uint64_t p = 0; p < *pairs; ++p) {
            // A block stores all its offsets before all its line numbers rather than pair by pair:
            // with 3 pairs the offsets begin at block + 4 and the lines at block + 16.
            std::uint32_t offset = *image.read<std::uint32_t>(block + 4 + 4 * p);
            std::uint16_t line = *image.read<std::uint16_t>(block + 4 + 4ull * *pairs + 2 * p);
            lines.push_back({load_address + *section + offset, line, 0, *segment == code ? 1u : 0u});
        }
    }
    std::string text(reinterpret_cast<const char*>(name), *name_length);
    // The name is entered only now that every block has passed, so a skipped module adds no file
    // either.
    std::uint16_t index = file_index(text);
    for (dbg_line_entry& entry : lines)
        entry.file = index;
    entries_.insert(entries_.end(), lines.begin(), lines.end());
}

std::uint16_t dbg_line_table::file_index(const std::string& name) {
    auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end())
        return static_cast<std::uint16_t>(found - names_.begin());
    names_.push_back(name);
    return static_cast<std::uint16_t>(names_.size() - 1);
}

void dbg_line_table::sort() {
    // A stable sort keeps entries of equal address in the order they were added, after a merge the
    // program's before the library's.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const dbg_line_entry& a, const dbg_line_entry& b) { return a.address < b.address; });
}

int dbg_line_table::has_debug_info(const char* path) {
    if (path == nullptr)
        return 0;
    std::string name(path);
    if (!name.empty() && name[0] == '"') {
        name.erase(0, 1);
        // Whatever follows the closing quote, such as arguments, is dropped; without a closing
        // quote the whole rest is the name.
        name = name.substr(0, name.find('"'));
    }
    HandleCloser file{CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr)};
    // Declared after the file handle, so the view is unmapped before the handle is closed.
    dbg_mapped_file mapped(file.handle);
    if (!mapped.valid())
        return 0;
    dbg_pe_image pe(dbg_byte_view(mapped.data(), mapped.size()));
    return pe.valid() && pe.has_nb09_trailer() && pe.section_number(kCodeSection) != 0 ? 1 : 0;
}

void dbg_line_table::merge(dbg_line_table&& library) {
    if (library.entries_.empty())
        return;
    if (entries_.empty()) {
        entries_ = std::move(library.entries_);
        names_ = std::move(library.names_);
        return;
    }
    if (library.entries_.front().address <= entries_.front().address)
        return;
    // Index 65535 is the last that fits an entry, so at most 65536 names may come together; a
    // library beyond that is left out whole.
    if (names_.size() + library.names_.size() > std::size_t(std::numeric_limits<std::uint16_t>::max()) + 1)
        return;
    // Library indices move up behind the program's names: with 3 names here, the library's file 0
    // becomes 3. A name present in both tables then has two indices.
    std::uint16_t shift = static_cast<std::uint16_t>(names_.size());
    for (dbg_line_entry& entry : library.entries_) {
        entry.file = static_cast<std::uint16_t>(entry.file + shift);
        entries_.push_back(entry);
    }
    for (std::string& name : library.names_)
        names_.push_back(std::move(name));
    sort();
}

// Interpolation search over the ascending addresses: an exact hit, or the nearest entry below.
dbg_line_table::search_result dbg_line_table::search(std::uint64_t key) const {
    if (entries_.empty())
        return {0, false, false};
    if (entries_.size() == 1)
        return {0, true, entries_[0].address == key};
    std::size_t lo = 0, hi = entries_.size() - 1;
    for (;;) {
        std::uint64_t low = entries_[lo].address, high = entries_[hi].address;
        // The strict comparison keeps the divisor above zero and the probe below hi. A probe above
        // the key also lies above lo, so neither bound can pass the other.
        if (low < key && key < high) {
            // The product of an address distance and an index distance can exceed 64 bits. For key
            // 150 between 100 at index 0 and 200 at index 4, the step is 50 * 4 / 100 = 2.
            unsigned __int128 step = (unsigned __int128)(key - low) * (hi - lo) / (high - low);
            std::size_t probe = lo + static_cast<std::size_t>(step);
            std::uint64_t at = entries_[probe].address;
            if (at == key)
                return {probe, true, true};
            if (at < key)
                lo = probe + 1;
            else
                hi = probe - 1;
            continue;
        }
        if (key == high)
            return {hi, true, true};
        if (key == low)
            return {lo, true, true};
        // The last probe above the key moved hi just below itself, or hi is still the table's end;
        // either way hi is the nearest entry below.
        if (key > high)
            return {hi, false, true};
        // When lo has moved, the entry before it is the probe that was below the key, and so the
        // nearest one.
        return {lo == 0 ? 0 : lo - 1, false, true};
    }
}

const dbg_line_entry* dbg_line_table::visible(std::size_t index) const {
    const dbg_line_entry& entry = entries_[index];
    // A hidden entry gives nothing; no neighbour that would pass the filter is looked for.
    return filter_ && entry.in_code == 0 ? nullptr : &entry;
}

const dbg_line_entry* dbg_line_table::exact(std::uint64_t address) const {
    search_result hit = search(address);
    return hit.found && hit.exact ? visible(hit.index) : nullptr;
}

const dbg_line_entry* dbg_line_table::covering(std::uint64_t address) const {
    search_result hit = search(address);
    return hit.found ? visible(hit.index) : nullptr;
}

const dbg_line_entry* dbg_line_table::first_at_or_after(std::uint64_t address) const {
    if (entries_.empty())
        return nullptr;
    auto at =
        std::lower_bound(entries_.begin(), entries_.end(), address,
                         [](const dbg_line_entry& entry, std::uint64_t key) { return entry.address < key; });
    // An address beyond the last entry gives the last entry, which also keeps the index inside the
    // table.
    std::size_t index = std::min<std::size_t>(at - entries_.begin(), entries_.size() - 1);
    return visible(index);
}

bool dbg_line_table::file_matches(std::uint16_t file, const char* name) const {
    const std::string& full = names_[file];
    if (lstrcmpiA(full.c_str(), name) == 0)
        return true;
    std::size_t slash = full.rfind('\\');
    return slash != std::string::npos && lstrcmpiA(full.c_str() + slash + 1, name) == 0;
}

std::vector<std::uint64_t> dbg_line_table::addresses_of(const char* file, int line) const {
    std::vector<std::uint64_t> found;
    std::uint16_t wanted = static_cast<std::uint16_t>(line);
    for (const dbg_line_entry& entry : entries_)
        if (entry.line == wanted && file_matches(entry.file, file))
            found.push_back(entry.address);
    if (!found.empty())
        return found;
    std::uint16_t nearest = std::numeric_limits<std::uint16_t>::max();
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const dbg_line_entry& before = entries_[i - 1];
        const dbg_line_entry& entry = entries_[i];
        if (entry.file != before.file || !file_matches(entry.file, file))
            continue;
        if (before.line < wanted && entry.line > wanted && entry.line <= nearest) {
            if (entry.line < nearest)
                found.clear();
            nearest = entry.line;
            found.push_back(entry.address);
        }
    }
    return found;
}
