// The text resource file: opened from memory by the store's own open with the name files in
// place, and when it opens, written as text and opened again; from there on writing and opening
// must give the same text and the same binary file. (The first writing may drop what the text
// format does not keep, such as a class without forms.)
#include "FuzzChecks.h"
#include "FuzzNames.h"

#include "host/HostResources.h"

#include "zvfileio/text/CWriterTextFormFile.h"
#include "zvfileio/zvbase.h"

#include <cstdint>

namespace {

const std::string kPath = "C:\\fuzz\\input.zvt";

zvbase* OpenText(const void* data, std::size_t size) {
    host_memory_file(kPath.c_str(), data, size);
    zvbase* base = zvbase::open(kPath.c_str());
    host_memory_file(kPath.c_str(), nullptr, 0);
    return base;
}

std::string TextOf(const zvbase& base) {
    return CWriterTextFormFile(default_name_files()).write(base, kPath);
}

// The handle read from the text written for base, which it frees.
zvbase* Reopened(zvbase* base) {
    std::string text = TextOf(*base);
    delete base;
    zvbase* again = OpenText(text.data(), text.size());
    fuzz_require(again != nullptr, "a written text file opens");
    return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_name_files_in_place();
    zvbase* base = OpenText(data, size);
    if (!base)
        return 0;
    base = Reopened(base);
    std::string text = TextOf(*base);
    std::vector<char> binary = fuzz_binary_file_of(*base, kPath);
    base = Reopened(base);
    fuzz_require(TextOf(*base) == text, "a written text file writes to the same text");
    fuzz_require(fuzz_binary_file_of(*base, kPath) == binary, "a text file keeps what it was written from");
    delete base;
    return 0;
}
