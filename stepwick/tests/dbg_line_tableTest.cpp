// The line table: NB09 reading with the "x.code" filter, the lookups, line resolution, merging,
// malformed input, and the debuggee's own variants.
#include "CodeViewWriter.h"
#include "FixturePath.h"
#include "dbg_line_table.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <optional>

namespace {
// Above 4 GB, so an address cut to 32 bits anywhere in the table would fail the lookups.
constexpr std::uint64_t kLoad = 0x140000000ull;
// Section addresses count from the load address: the line at offset 0x10 of x.code is found at
// 0x140000000 + 0x3000 + 0x10 = 0x140003010.
constexpr std::uint32_t kTextAddress = 0x1000, kCodeAddress = 0x3000;
// Directly after the 64-byte DOS header, whose last field, at offset 60, holds this value.
constexpr std::size_t kPeOffset = 64;

// The position in the list matters: CodeView modules name a section by its number, counted from 1.
struct Section {
    const char* name;
    std::uint32_t address;
};

// Overwrites bytes in place and never grows the vector, so the field must already lie within it.
// The copy also works at odd offsets, where a cast pointer would be misaligned.
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    std::memcpy(&b[at], &v, 2);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    std::memcpy(&b[at], &v, 4);
}

// A PE file reduced to what the line reader looks at: the PE offset, the header, the section
// table after an optional header of the given size, and the CodeView data at the end.
std::vector<std::uint8_t> pe_image(const std::vector<Section>& sections,
                                   const std::vector<std::uint8_t>& codeview,
                                   std::uint16_t optional_size = 240) {
    // The 24 bytes are the 4-byte signature and the 20-byte file header. With an optional header
    // of 240 bytes the table starts at 64 + 24 + 240 = 328.
    std::size_t table = kPeOffset + 24 + optional_size;
    // Each section header takes 40 bytes, so two sections end at 328 + 80 = 408, where the
    // CodeView data begins. The zero fill also ends the section names that are copied below
    // without a terminator.
    std::vector<std::uint8_t> image(table + 40 * sections.size(), 0);
    put32(image, 60, kPeOffset);
    std::memcpy(&image[kPeOffset], "PE\0\0", 4);
    // The machine type of x64; the number of sections and the size of the optional header follow
    // in the same file header.
    put16(image, kPeOffset + 4, 0x8664);
    put16(image, kPeOffset + 6, static_cast<std::uint16_t>(sections.size()));
    put16(image, kPeOffset + 20, optional_size);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // The name field has 8 bytes, so a longer name would run into the fields after it.
        std::memcpy(&image[table + 40 * i], sections[i].name, std::strlen(sections[i].name));
        put32(image, table + 40 * i + 12, sections[i].address);
    }
    // The data must come last: its signature and base offset are looked for in the final 8 bytes
    // of the file, the ones the malformed cases change.
    image.insert(image.end(), codeview.begin(), codeview.end());
    return image;
}

// The order gives .text the number 1 and x.code the number 2, as used in sample_modules.
const std::vector<Section> kSections = {{".text", kTextAddress}, {"x.code", kCodeAddress}};

// root_class.e in x.code (lines 5, 6, 8), main.c in .text, and a file named with its directory.
std::vector<CodeViewModule> sample_modules() {
    // Each module is its section number and its files, each file its name and pairs of offset and
    // line. That makes 3 + 1 + 1 = 5 entries in three files, and the code module comes before the
    // .text one although its addresses are higher.
    return {{2, {{"root_class.e", {{0x10, 5}, {0x20, 6}, {0x40, 8}}}}},
            {1, {{"main.c", {{0x0, 1}}}}},
            {2, {{"c:\\src\\second.e", {{0x80, 3}}}}}};
}

// Callers pass temporary images and use the table after they are gone, so the table must own
// whatever it keeps of the bytes.
dbg_line_table table_of(const std::vector<std::uint8_t>& image, std::uint64_t load = kLoad) {
    return dbg_line_table::from_image(dbg_byte_view(image.data(), image.size()), load);
}

dbg_line_table sample_table() {
    return table_of(pe_image(kSections, CodeViewWriter::write(sample_modules())));
}

struct Where {
    std::string file;
    int line;
};

// Turns an entry into its file name and line, with an empty value for a null entry, so that found
// and not found can be checked alike.
std::optional<Where> where(const dbg_line_table& table, const dbg_line_entry* entry) {
    if (entry == nullptr)
        return std::nullopt;
    return Where{table.file_name(*entry), entry->line};
}

void expect_at(const dbg_line_table& table, const dbg_line_entry* entry, const char* file, int line) {
    auto found = where(table, entry);
    // A null file name means that no entry is expected; the line is then ignored.
    if (file == nullptr) {
        EXPECT_FALSE(found) << found->file << ":" << found->line;
        return;
    }
    // A failed assertion leaves only this helper, not the test that called it, but it keeps the
    // empty optional from being read below.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->file, file);
    EXPECT_EQ(found->line, line);
}

// Loaded at 0, so the table's addresses are offsets from the start of the image.
dbg_line_table table_of_file(const std::string& path) {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // An ASSERT cannot stand here, because it returns without a value and this function has to
    // return a table.
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    dbg_line_table table = dbg_line_table::from_file(file, 0);
    CloseHandle(file);
    return table;
}
} // namespace

TEST(LineTable, LooksUpAddressesExactlyCoveringAndFromBelow) {
    dbg_line_table table = sample_table();
    ASSERT_EQ(table.entry_count(), 5u);
    EXPECT_EQ(table.file_count(), 3u);
    const std::uint64_t code = kLoad + kCodeAddress;
    enum Kind { Exact, Covering, FirstAtOrAfter };
    struct Case {
        Kind kind;
        std::uint64_t address;
        const char* file;
        int line;
    } cases[] = {
        {Exact, code + 0x10, "root_class.e", 5},
        {Exact, code + 0x11, nullptr, 0},
        {Exact, kLoad + kTextAddress, "main.c", 1},
        {Exact, code + 0x80, "c:\\src\\second.e", 3},
        {Covering, code + 0x11, "root_class.e", 5},
        {Covering, code + 0x3F, "root_class.e", 6},
        {Covering, code + 0x1000, "c:\\src\\second.e", 3},
        {Covering, kLoad, "main.c", 1}, // below every entry the search answers with the first
        {FirstAtOrAfter, code + 0x11, "root_class.e", 6},
        {FirstAtOrAfter, code + 0x20, "root_class.e", 6},
        {FirstAtOrAfter, kLoad, "main.c", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at 0x" << std::hex << c.address);
        const dbg_line_entry* entry = c.kind == Exact      ? table.exact(c.address)
                                      : c.kind == Covering ? table.covering(c.address)
                                                           : table.first_at_or_after(c.address);
        expect_at(table, entry, c.file, c.line);
    }
}

TEST(LineTable, FilterKeepsOnlyLinesOfTheEiffelCodeSection) {
    dbg_line_table table = sample_table();
    table.set_filter(true);
    // The filter applies to the lookup itself: an address that has an entry is answered with null
    // while the filter is on.
    const dbg_line_entry* text_line = table.exact(kLoad + kTextAddress);
    EXPECT_EQ(text_line, nullptr);
    expect_at(table, table.exact(kLoad + kCodeAddress + 0x20), "root_class.e", 6);
    // Switching the filter off brings the line back, so filtering must hide entries and not remove
    // them.
    table.set_filter(false);
    expect_at(table, table.exact(kLoad + kTextAddress), "main.c", 1);
}

TEST(LineTable, InterpolationSearchFindsEveryEntryOfAnUnevenTable) {
    std::vector<CodeViewLine> lines;
    // The offsets grow with the square of i, from a gap of 4 between the first two to 3592 between
    // the last two, so a position guessed in proportion to the address is mostly wrong. They still
    // rise strictly, as the table needs.
    for (std::uint32_t i = 0; i < 600; ++i)
        lines.push_back({i * i * 3 + (i % 7), static_cast<std::uint16_t>(i + 1)});
    dbg_line_table table = table_of(pe_image(kSections, CodeViewWriter::write({{2, {{"uneven.e", lines}}}})));
    ASSERT_EQ(table.entry_count(), lines.size());
    for (const CodeViewLine& line : lines) {
        std::uint64_t address = kLoad + kCodeAddress + line.offset;
        const dbg_line_entry* hit = table.exact(address);
        ASSERT_NE(hit, nullptr) << line.line;
        EXPECT_EQ(hit->line, line.line);
        // The byte before an entry belongs to the entry before it, which has the line one lower
        // because lines are numbered i + 1. The first entry has none before it.
        if (line.line > 1) {
            EXPECT_EQ(table.covering(address - 1)->line, line.line - 1);
        }
    }
}

TEST(LineTable, OneEntryAnswersOnlyItsOwnAddress) {
    dbg_line_table table =
        table_of(pe_image(kSections, CodeViewWriter::write({{2, {{"one.e", {{0x10, 4}}}}}})));
    expect_at(table, table.exact(kLoad + kCodeAddress + 0x10), "one.e", 4);
    // A table of several entries answers an address past its end with the last entry; with a
    // single entry the answer is null.
    EXPECT_EQ(table.covering(kLoad + kCodeAddress + 0x11), nullptr);
}

TEST(LineTable, ResolvesSourceLinesAndLandsOnTheNextLineWithCode) {
    dbg_line_table table = sample_table();
    const std::uint64_t code = kLoad + kCodeAddress;
    struct Case {
        const char* file;
        int line;
        std::vector<std::uint64_t> addresses;
    } cases[] = {
        {"root_class.e", 6, {code + 0x20}},
        {"ROOT_CLASS.E", 7, {code + 0x40}}, // no code on line 7
        {"second.e", 3, {code + 0x80}},     // a bare name matches the name with its directory
        {"root_class.e", 9, {}},
        {"root_class.e", 4, {}},
        {"other.e", 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << ":" << c.line);
        EXPECT_EQ(table.addresses_of(c.file, c.line), c.addresses);
    }
}

TEST(LineTable, ModulesShareFileNamesAndGiveOnlyTheirFirstFilesLines) {
    // 5 + 193 + 2 = 200 characters, which must come back uncut.
    const std::string long_name = "long_" + std::string(193, 'n') + ".e";
    dbg_line_table table = table_of(
        pe_image(kSections, CodeViewWriter::write({{2, {{"a.e", {{0x10, 1}}}}},
                                                   {2, {{"a.e", {{0x20, 2}}}}},
                                                   {2, {{"first.e", {{0x30, 3}}}, {"second.e", {{0x40, 4}}}}},
                                                   {2, {{long_name, {{0x50, 5}}}}}})));
    EXPECT_EQ(table.entry_count(), 4u);
    // a.e counts once for its two modules, and second.e not at all, since a module gives only its
    // first file's lines: a.e, first.e and the long name remain.
    EXPECT_EQ(table.file_count(), 3u);
    // Compares the entries' file members, not the names, to show that both modules refer to one
    // and the same file.
    EXPECT_EQ(table.exact(kLoad + kCodeAddress + 0x10)->file, table.exact(kLoad + kCodeAddress + 0x20)->file);
    EXPECT_EQ(table.exact(kLoad + kCodeAddress + 0x40), nullptr);
    expect_at(table, table.exact(kLoad + kCodeAddress + 0x50), long_name.c_str(), 5);
}

TEST(LineTable, FindsTheSectionTableAfterTheOptionalHeaderOfEitherSize) {
    // The sizes of the 32-bit and the 64-bit optional header. The section table moves from 312 to
    // 328, so a reader with a fixed position would fail one of them.
    for (std::uint16_t optional_size : {224, 240}) {
        SCOPED_TRACE(optional_size);
        auto image = pe_image(kSections, CodeViewWriter::write(sample_modules()), optional_size);
        EXPECT_EQ(table_of(image).entry_count(), 5u);
    }
}

namespace {
// Where the parts of the sample's CodeView data lie in its image.
struct Offsets {
    std::size_t header, directory, module, block;
};

std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}
} // namespace

TEST(LineTable, MalformedLineInformationGivesNoEntriesOrSkipsTheBadModule) {
    const std::vector<std::uint8_t> intact = pe_image(kSections, CodeViewWriter::write(sample_modules()));
    Offsets at;
    // An image without CodeView data is as long as the part before it, which gives the place where
    // the data starts.
    at.header = pe_image(kSections, {}).size();
    // Offsets inside the data count from its header, not from the start of the file, so the
    // header's position is added.
    at.directory = at.header + get32(intact, at.header + 4);
    // The first entry follows the 16-byte directory header and holds the module's offset 4 bytes
    // in.
    at.module = at.header + get32(intact, at.directory + 16 + 4);
    // Within a module the offsets count from the module itself: the one at + 4 leads to the file
    // record, and the one 4 bytes into that record to the line block.
    at.block = at.module + get32(intact, at.module + get32(intact, at.module + 4) + 4);
    using Mutation = void (*)(std::vector<std::uint8_t>&, const Offsets&);
    struct Case {
        const char* name;
        Mutation mutate;
        // Damage to the header, the directory or the sections costs all entries. Damage to the
        // first module costs only its three lines, which leaves 5 - 3 = 2 from the other modules.
        std::size_t entries;
    } cases[] = {
        {"intact", [](auto&, const Offsets&) {}, 5},
        {"no x.code section", [](auto& b, const Offsets&) { b[kPeOffset + 24 + 240 + 40] = 'y'; }, 0},
        {"later signature", [](auto& b, const Offsets&) { std::memcpy(&b[b.size() - 8], "NB11", 4); }, 0},
        {"base before the file", [](auto& b, const Offsets&) { put32(b, b.size() - 4, 0xFFFFFF00); }, 0},
        {"directory beyond the file", [](auto& b, const Offsets& o) { put32(b, o.header + 4, 0x7FFFFFF0); },
         0},
        {"directory count beyond the file",
         [](auto& b, const Offsets& o) { put32(b, o.directory + 4, 0x10000000); }, 0},
        {"module beyond the file",
         [](auto& b, const Offsets& o) { put32(b, o.directory + 16 + 4, 0x7FFFFFF0); }, 2},
        {"segment beyond the sections", [](auto& b, const Offsets& o) { put16(b, o.module + 4 + 4 + 8, 9); },
         2},
        {"file record beyond the file", [](auto& b, const Offsets& o) { put32(b, o.module + 4, 0x7FFFFFF0); },
         2},
        {"line pairs beyond the file", [](auto& b, const Offsets& o) { put16(b, o.block + 2, 0xFFFF); }, 2},
        {"no source file", [](auto& b, const Offsets& o) { put16(b, o.module, 0); }, 2},
        {"not a PE header", [](auto& b, const Offsets&) { b[kPeOffset] = 'X'; }, 0},
        {"PE offset beyond the file", [](auto& b, const Offsets&) { put32(b, 60, 0x7FFFFFF0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new copy, so the damage of one does not carry over into the
        // next.
        std::vector<std::uint8_t> image = intact;
        c.mutate(image, at);
        EXPECT_EQ(table_of(image).entry_count(), c.entries);
    }
}

// A 4 KB file whose 94 directory entries name one module of 94 line blocks that all point at one
// block of 188 pairs: read as it says, 1.6 million entries.
TEST(LineTable, LineInformationThatReusesItsBytesIsSkippedInsteadOfMultiplied) {
    const std::string path = std::string(ZV_STEPWICK_FUZZ_DATA) + "\\line_table\\shared-line-blocks.exe";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    dbg_line_table table = dbg_line_table::from_file(file, kLoad);
    CloseHandle(file);
    // The module has to be given up as a whole, not read up to some limit.
    EXPECT_FALSE(table.has_entries());
    // The answer is 1 even though no entry could be read, so has_debug_info does not promise that
    // a table will have entries.
    EXPECT_EQ(dbg_line_table::has_debug_info(path.c_str()), 1);
}

TEST(LineTable, MergesALibraryLoadedAboveTheProgramAndKeepsTheOrder) {
    auto program = [] { return sample_table(); };
    auto library = [](std::uint64_t load) {
        return table_of(pe_image(kSections, CodeViewWriter::write({{2, {{"lib.e", {{0x0, 7}, {0x8, 8}}}}}})),
                        load);
    };
    dbg_line_table above = program();
    // The library's lines fall at code + 0x24 and code + 0x2C, between the program's entries at
    // 0x20 and 0x40, so the merge has to interleave the two and not append one to the other.
    above.merge(library(kLoad + 0x24)); // above the program's first line, amid its code
    EXPECT_EQ(above.entry_count(), 7u);
    EXPECT_EQ(above.file_count(), 4u);
    const std::uint64_t code = kLoad + kCodeAddress;
    expect_at(above, above.covering(code + 0x22), "root_class.e", 6);
    // The nearest entry at or below 0x2D is the library's line at 0x2C; at 0x40 the program's own
    // lines take over again.
    expect_at(above, above.covering(code + 0x2D), "lib.e", 8);
    expect_at(above, above.covering(code + 0x40), "root_class.e", 8);
    expect_at(above, above.exact(code + 0x80), "c:\\src\\second.e", 3);

    dbg_line_table below = program();
    // A library whose lines start below the program's first entry is left out, and the count stays
    // at 5.
    below.merge(library(kLoad - 0x100000));
    EXPECT_EQ(below.entry_count(), 5u);

    // An empty table has no first entry to compare with and takes over all of the library's lines.
    dbg_line_table empty;
    empty.merge(library(kLoad));
    EXPECT_EQ(empty.entry_count(), 2u);
    expect_at(empty, empty.exact(kLoad + kCodeAddress), "lib.e", 7);
}

TEST(LineTable, TellsWhichFilesCarryLineInformation) {
    char dir[MAX_PATH];
    ASSERT_NE(GetTempPathA(sizeof dir, dir), 0u);
    auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::string path = std::string(dir) + name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    };
    std::string good = write("sw_lines.exe", pe_image(kSections, CodeViewWriter::write(sample_modules())));
    std::string no_code =
        write("sw_nocode.exe", pe_image({{".text", kTextAddress}}, CodeViewWriter::write(sample_modules())));
    std::string nb11 =
        write("sw_nb11.exe", pe_image(kSections, CodeViewWriter::write(sample_modules(), "NB11")));
    // A path in double quotes must be accepted like the bare one.
    std::string quoted = "\"" + good + "\"";
    struct Case {
        const char* path;
        int expected;
    } cases[] = {{good.c_str(), 1}, {quoted.c_str(), 1},           {no_code.c_str(), 0},
                 {nb11.c_str(), 0}, {"C:\\no\\such\\file.exe", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        // The path of the last case is null and cannot be streamed as text.
        SCOPED_TRACE(c.path ? c.path : "NULL");
        EXPECT_EQ(dbg_line_table::has_debug_info(c.path), c.expected);
    }
    // The checks above are EXPECTs, which do not end the test, so the files are removed even after
    // a failed case.
    for (const std::string& path : {good, no_code, nb11})
        DeleteFileA(path.c_str());
}

TEST(DebuggeeLines, TheDebuggeeVariantsCarryTheirOwnLines) {
    struct Case {
        const char* file;
        int has_debug_info;
        bool second_class_lines;
    } cases[] = {{"swdebuggee.exe", 1, true},
                 {"swdebuggee_twofiles.exe", 1, false},
                 {"swdebuggee_nb11.exe", 0, false},
                 {"swdebuggee_nolines.exe", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = fixture_path(c.file);
        EXPECT_EQ(dbg_line_table::has_debug_info(path.c_str()), c.has_debug_info);
        dbg_line_table table = table_of_file(path);
        EXPECT_EQ(table.has_entries(), c.has_debug_info == 1);
        EXPECT_EQ(!table.addresses_of("second_class.e", 12).empty(), c.second_class_lines);
    }
}

TEST(DebuggeeLines, MapsTheDebuggeesRoutinesToTheirEiffelLines) {
    dbg_line_table table = table_of_file(fixture_path("swdebuggee.exe"));
    table.set_filter(true);
    // factorial: its entry on line 40, code on 41 and 43, none on the empty line 42.
    std::vector<std::uint64_t> entry = table.addresses_of("root_class.e", 40);
    // Exactly one address is required, since entry[0] is used below as the start of the routine.
    ASSERT_EQ(entry.size(), 1u);
    expect_at(table, table.exact(entry[0]), "root_class.e", 40);
    expect_at(table, table.covering(entry[0] + 1), "root_class.e", 40);
    EXPECT_EQ(table.addresses_of("root_class.e", 42), table.addresses_of("root_class.e", 43));
    EXPECT_FALSE(table.addresses_of("root_class.e", 43).empty());

    const std::string long_name = "long_" + std::string(193, 'n') + ".e";
    std::vector<std::uint64_t> long_named = table.addresses_of(long_name.c_str(), 2);
    // Stops the test before the first element of an empty list is read.
    ASSERT_FALSE(long_named.empty());
    expect_at(table, table.exact(long_named[0]), long_name.c_str(), 2);
}
