// Writes the seeds of the migration tool's readers: command lines in the style of its passes
// (file masks, simple and list switches, quotes and escapes, a response file), and find/replace
// runs of its pass texts over the source files of its golden tree.
// Usage: fuzz_seeds_migrate FOLDER
#include "SeedFiles.h"

#include <fstream>
#include <iterator>

namespace {

struct Command {
    const char* name;
    const char* text; // the command, a line feed, and the response file
};

const Command kCommands[] = {
    {"pass", "*.e *.esd *.eld cluster.es -w -rf -r:ZV_& -s:FONT -s:POINT -s:POINT_EX -s:RECT\n"},
    {"quoted", R"(*.e -w -rf -r:\"ZV\" -s:"two words" "a file.e" /l -s:a,b;c -s:,a,,b,)"
               "\n"},
    {"response", "-l @resp -x:1 -q\n-s:FONT -r:ZV_&\n\"quoted file.e\" /fo\n"},
    {"errors", "@ - -:x -r: -S:x -L /R:x \"-s:a\\\":b\" x\\\\\"y z\"\n"},
    {"blank", " \t-d  -f\t\"\" end\n\n"},
};

struct Run {
    const char* name;
    const char* head; // flag byte, tab-separated texts, line feed, replacement, line feed
    const char* file;
};

const Run kRuns[] = {
    {"whole-words", "\x01ZV_POINT\tZV_POINT_EX\tZV_RECT\nPOINT_&\n", "application.e"},
    {"ampersand", "\x00ZV\tZV_O_\nZV_&_\\&\n", "demo.esd"},
    {"backslash", "\x00\\ZV\tZV\n\\Y\n", "sub/widget.e"},
    {"plain", "\x01STRING\n\n", "sub/plain.e"},
    {"library", "\x00.eld\tlibrary\nX\n", "library.eld"},
};

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool ReadTreeFile(const std::string& name, std::string* text) {
    std::ifstream file(std::string(ZV_MIGRATE_TREE) + "/" + name, std::ios::binary);
    *text = std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return file.good() || file.eof();
}

bool WriteSeeds(const std::string& folder) {
    for (const Command& command : kCommands)
        if (!fuzz_save_seed(folder, "arguments", command.name, Bytes(command.text)))
            return false;
    for (const Run& run : kRuns) {
        std::string head(run.head, 1 + std::string(run.head + 1).size()), file;
        if (!ReadTreeFile(run.file, &file) ||
            !fuzz_save_seed(folder, "find_replace", run.name, Bytes(head + file)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    return fuzz_seed_main(argc, argv, "fuzz_seeds_migrate", WriteSeeds);
}
