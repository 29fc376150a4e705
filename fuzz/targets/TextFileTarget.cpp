// The text resource file: opened from memory by the store's own open with the name files in
// place, and when it opens, written as text, opened again and written again to the same text,
// which also saves to the same binary file.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_name_files_in_place();
    zvbase* base = OpenText(data, size);
    if (!base)
        return 0;
    std::string text = CWriterTextFormFile(default_name_files()).write(*base, kPath);
    std::vector<char> binary = fuzz_binary_file_of(*base, kPath);
    delete base;
    zvbase* again = OpenText(text.data(), text.size());
    fuzz_require(again != nullptr, "a written text file opens");
    fuzz_require(CWriterTextFormFile(default_name_files()).write(*again, kPath) == text,
                 "a written text file writes to the same text");
    fuzz_require(fuzz_binary_file_of(*again, kPath) == binary, "a text file keeps what it was written from");
    delete again;
    return 0;
}
