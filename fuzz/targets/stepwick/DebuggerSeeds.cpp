// Writes the seeds of the debugger engine's readers: program images with sections, "x.code" among
// them, and CodeView line information from the line-table tests' own writer (several modules,
// shared file names, a module with two files, a later signature), and the memory of a program
// that announced its run-time tables, with a class table, descriptors, a routine table, a memory
// layout block and a STRING object, laid out as the engine reads them.
// Usage: fuzz_seeds_stepwick FOLDER
#include "SeedFiles.h"

#include "CodeViewWriter.h"
#include "DebuggeeLayout.h"

#include <cstring>

namespace {

constexpr std::size_t kPeOffset = 64;
constexpr std::uint64_t kBase = 0x10000; // where the runtime_tables target lays out its input

template <typename T> void Put(std::vector<std::uint8_t>& bytes, std::size_t at, T value) {
    if (bytes.size() < at + sizeof value)
        bytes.resize(at + sizeof value);
    std::memcpy(&bytes[at], &value, sizeof value);
}

void PutText(std::vector<std::uint8_t>& bytes, std::size_t at, const char* text) {
    for (std::size_t i = 0; i <= std::strlen(text); ++i)
        Put<char>(bytes, at + i, text[i]);
}

// The PE offset, the header, an optional header of 240 bytes and the section table, then the
// CodeView data.
std::vector<std::uint8_t> Image(const std::vector<std::uint8_t>& codeview) {
    const char* names[] = {".text", ".data", "x.code"};
    const std::uint32_t addresses[] = {0x1000, 0x2000, 0x3000};
    std::size_t table = kPeOffset + 24 + 240;
    std::vector<std::uint8_t> image(table + 40 * 3, 0);
    Put<std::uint32_t>(image, 60, kPeOffset);
    std::memcpy(&image[kPeOffset], "PE\0\0", 4);
    Put<std::uint16_t>(image, kPeOffset + 4, 0x8664);
    Put<std::uint16_t>(image, kPeOffset + 6, 3);
    Put<std::uint16_t>(image, kPeOffset + 20, 240);
    for (std::size_t i = 0; i < 3; ++i) {
        std::memcpy(&image[table + 40 * i], names[i], std::strlen(names[i]));
        Put<std::uint32_t>(image, table + 40 * i + 12, addresses[i]);
    }
    image.insert(image.end(), codeview.begin(), codeview.end());
    return image;
}

bool WriteImages(const std::string& folder) {
    std::vector<CodeViewModule> modules = {
        {3, {{"root_class.e", {{0x10, 5}, {0x20, 6}, {0x40, 8}}}, {"second_file.e", {{0x90, 1}}}}},
        {1, {{"main.c", {{0x0, 1}, {0x8, 2}}}}},
        {3, {{"c:\\src\\order.e", {{0x80, 3}, {0x80, 4}}}}},
        {3, {{"root_class.e", {{0x100, 12}}}}}};
    return fuzz_save_seed(folder, "line_table", "modules.exe", Image(CodeViewWriter::write(modules))) &&
           fuzz_save_seed(folder, "line_table", "one-line.exe",
                          Image(CodeViewWriter::write({{3, {{"a.e", {{0, 1}}}}}}))) &&
           fuzz_save_seed(folder, "line_table", "nb11.exe", Image(CodeViewWriter::write(modules, "NB11")));
}

// A class descriptor at offset at: one a and one c element, the attributes "count" and "name".
void PutDescriptor(std::vector<std::uint8_t>& memory, std::size_t at, std::uint16_t type_id,
                   const char* name) {
    std::size_t types = SW_CLASS_VARIABLE + 4 + 8;
    std::size_t names = types + 12 * 2 + 4;
    Put<std::uint16_t>(memory, at + SW_CLASS_COUNT_A, 1);
    Put<std::uint16_t>(memory, at + SW_CLASS_COUNT_C, 1);
    Put<std::uint16_t>(memory, at + SW_CLASS_ROUTINES, 1);
    Put<std::uint16_t>(memory, at + SW_CLASS_ATTRIBUTES, 2);
    Put<std::uint16_t>(memory, at + SW_CLASS_COUNT_E, 1);
    Put<std::uint16_t>(memory, at + SW_CLASS_TYPE_ID, type_id);
    Put<std::uint64_t>(memory, at + SW_CLASS_ITEM_TYPE, 2);
    Put<std::uint64_t>(memory, at + types, 1);
    Put<std::uint64_t>(memory, at + types + 8, kBase + 0x300);
    Put<std::uint32_t>(memory, at + types + 16, 8);
    Put<std::uint32_t>(memory, at + types + 20, 16);
    PutText(memory, at + names, name);
    PutText(memory, at + names + std::strlen(name) + 1, "count");
    PutText(memory, at + names + std::strlen(name) + 7, "name");
    Put<std::uint32_t>(memory, at + SW_CLASS_SIZE,
                       static_cast<std::uint32_t>(names + std::strlen(name) + 12));
}

std::vector<std::uint8_t> ProgramMemory() {
    std::vector<std::uint8_t> memory(0x800, 0);
    Put<std::uint16_t>(memory, SW_RT_CLASS_COUNT, 2);
    Put<std::uint64_t>(memory, SW_RT_CLASS_ARRAY, kBase + 0x180);
    Put<std::uint64_t>(memory, SW_RT_ROUTINE_TABLE, kBase + 0x1A0);
    Put<std::uint64_t>(memory, SW_RT_LAYOUT_BLOCK, kBase + 0x400);
    Put<std::uint64_t>(memory, SW_RT_SIZE, kBase + 0x710);     // the STRING object
    Put<std::uint64_t>(memory, SW_RT_SIZE + 8, kBase + 0x200); // a descriptor as a type reference
    Put<std::uint64_t>(memory, SW_RT_SIZE + 16, 1);            // a type id
    Put<std::uint64_t>(memory, 0x180 + 8, kBase + 0x200);
    Put<std::uint64_t>(memory, 0x180 + 16, kBase + 0x300);
    Put<std::uint32_t>(memory, 0x1A0 + SW_RTAB_COUNT, 2);
    Put<std::uint64_t>(memory, 0x1A0 + SW_RTAB_ENTRIES, kBase + 0x10);
    Put<std::uint64_t>(memory, 0x1A0 + SW_RTAB_ENTRIES + 8, kBase + 0x20);
    PutDescriptor(memory, 0x200, 1, "ORDER");
    PutDescriptor(memory, 0x300, 2, "STRING");
    Put<std::uint64_t>(memory, 0x400 + SW_LAYOUT_REGION_STRIDE, kBase + 0x700);
    Put<std::uint64_t>(memory, 0x400 + SW_LAYOUT_REGION_STRIDE + SW_LAYOUT_REGION_END, kBase + 0x800);
    Put<std::uint32_t>(memory, 0x710 + SW_OBJECT_HEADER, SW_HEADER_STRING | 2);
    Put<std::uint64_t>(memory, 0x710 + SW_STRING_AREA, kBase + 0x740);
    Put<std::uint32_t>(memory, 0x710 + SW_STRING_COUNT, 5);
    PutText(memory, 0x740 + SW_AREA_ITEMS, "ab\0cd");
    return memory;
}

bool WriteSeeds(const std::string& folder) {
    std::vector<std::uint8_t> memory = ProgramMemory();
    std::vector<std::uint8_t> no_classes = memory;
    Put<std::uint16_t>(no_classes, SW_RT_CLASS_COUNT, 0);
    return WriteImages(folder) && fuzz_save_seed(folder, "runtime_tables", "program", memory) &&
           fuzz_save_seed(folder, "runtime_tables", "no-classes", no_classes);
}

} // namespace

int main(int argc, char** argv) {
    return fuzz_seed_main(argc, argv, "fuzz_seeds_stepwick", WriteSeeds);
}
