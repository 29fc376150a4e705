// The line-table writer: appends NB09 line information to a program the engine debugs, built from
// the program's own line information (the decoded line rows that objdump lists for it), so that a
// front end's developer can give a debuggee of their own its lines, and the engine's tests work on
// a real program. Variants: nb09 (the default); for the engine's tests nb11 (a later signature,
// which the engine must not read) and twofiles (the lines of "second_class.e" become the second
// source file of the module of "root_class.e", so only the first file's lines count).
// Usage: cvlinegen INPUT.exe LINES.txt OUTPUT.exe [nb09|nb11|twofiles]
#include "CodeViewWriter.h"
#include "dbg_pe_image.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {
struct Row {
    std::string file;
    std::uint16_t line;
    std::uint64_t address;
};

// Rows of the form "NAME LINE 0xADDRESS [VIEW] x"; only statement starts are taken.
std::vector<Row> read_rows(const char* path) {
    std::ifstream in(path);
    std::vector<Row> rows;
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        if (words.size() < 4 || words.back() != "x" || words[2].rfind("0x", 0) != 0)
            continue;
        if (words[1].find_first_not_of("0123456789") != std::string::npos)
            continue;
        rows.push_back(
            {words[0], static_cast<std::uint16_t>(std::stoul(words[1])), std::stoull(words[2], nullptr, 16)});
    }
    return rows;
}

std::vector<CodeViewModule> modules_of(const std::vector<Row>& rows, const dbg_pe_image& pe,
                                       std::uint64_t image_base) {
    std::vector<CodeViewModule> modules;
    std::map<std::pair<std::string, unsigned>, std::size_t> index;
    for (const Row& row : rows) {
        std::uint64_t rva = row.address - image_base;
        unsigned section = 0;
        for (unsigned s = 1; s <= pe.section_count(); ++s)
            if (*pe.section_address(s) <= rva)
                section = s;
        if (section == 0)
            continue;
        auto key = std::make_pair(row.file, section);
        if (index.find(key) == index.end()) {
            index[key] = modules.size();
            modules.push_back({static_cast<std::uint16_t>(section), {{row.file, {}}}});
        }
        auto offset = static_cast<std::uint32_t>(rva - *pe.section_address(section));
        modules[index[key]].files[0].lines.push_back({offset, row.line});
    }
    return modules;
}

std::size_t find_module(const std::vector<CodeViewModule>& modules, const std::string& file,
                        unsigned segment) {
    for (std::size_t i = 0; i < modules.size(); ++i)
        if (modules[i].files[0].name == file && modules[i].segment == segment)
            return i;
    return modules.size();
}

bool join_second_file(std::vector<CodeViewModule>& modules, unsigned code) {
    std::size_t first = find_module(modules, "root_class.e", code);
    std::size_t second = find_module(modules, "second_class.e", code);
    if (first == modules.size() || second == modules.size())
        return false;
    modules[first].files.push_back(modules[second].files[0]);
    modules.erase(modules.begin() + static_cast<std::ptrdiff_t>(second));
    return true;
}
} // namespace

int main(int argc, char** argv) {
    std::string variant = argc == 5 ? argv[4] : "nb09";
    if ((argc != 4 && argc != 5) || (variant != "nb09" && variant != "nb11" && variant != "twofiles")) {
        std::fprintf(stderr, "usage: cvlinegen INPUT.exe LINES.txt OUTPUT.exe [nb09|nb11|twofiles]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<std::uint8_t> image{std::istreambuf_iterator<char>(in), {}};
    dbg_byte_view view(image.data(), image.size());
    dbg_pe_image pe(view);
    auto pe_offset = view.read<std::uint32_t>(60);
    auto image_base = pe_offset ? view.read<std::uint64_t>(*pe_offset + 24 + 24) : std::nullopt;
    if (!pe.valid() || !image_base) {
        std::fprintf(stderr, "cvlinegen: %s is no 64-bit PE file\n", argv[1]);
        return 1;
    }
    std::vector<CodeViewModule> modules = modules_of(read_rows(argv[2]), pe, *image_base);
    unsigned code = pe.section_number("x.code");
    if (modules.empty() || code == 0 || (variant == "twofiles" && !join_second_file(modules, code))) {
        std::fprintf(stderr, "cvlinegen: no line rows of the Eiffel code in %s\n", argv[2]);
        return 1;
    }
    std::vector<std::uint8_t> codeview = CodeViewWriter::write(modules, variant == "nb11" ? "NB11" : "NB09");
    std::ofstream out(argv[3], std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    out.write(reinterpret_cast<const char*>(codeview.data()), static_cast<std::streamsize>(codeview.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cvlinegen: %s could not be written\n", argv[3]);
        return 1;
    }
    return 0;
}
