// Writes CodeView line information in the NB09 layout (source modules, their source files and
// line blocks), as a linker appends it to an executable: the line-table writer cvlinegen, and
// through it the debuggee variants, and the line-table tests build their inputs with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CodeViewLine {
    std::uint32_t offset; // within the module's segment
    std::uint16_t line;
};

struct CodeViewFile {
    std::string name;
    std::vector<CodeViewLine> lines;
};

struct CodeViewModule {
    std::uint16_t segment; // 1-based section number
    std::vector<CodeViewFile> files;
};

class CodeViewWriter {
public:
    // The CodeView data with its trailer, ready to be appended to a file; the signature is
    // "NB09" unless a test wants another one.
    static std::vector<std::uint8_t> write(const std::vector<CodeViewModule>& modules,
                                           const char* signature = "NB09");
};
