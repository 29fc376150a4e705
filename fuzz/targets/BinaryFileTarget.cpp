// The binary resource file: opened from memory by the store's own open, and when it opens,
// saved, opened again and saved again to the same bytes.
#include "FuzzChecks.h"

#include "zvfileio/zvbase.h"

#include <cstdint>

namespace {

// A Java project's path resolves against the folder of this path.
const std::string kPath = "C:\\fuzz\\input.zvf";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zvbase* base = fuzz_open_carried(kPath, data, size);
    if (!base)
        return 0;
    std::vector<char> saved = fuzz_binary_file_of(*base, kPath);
    delete base;
    zvbase* again = fuzz_open_carried(kPath, saved.data(), saved.size());
    fuzz_require(again != nullptr, "a saved file opens");
    fuzz_require(fuzz_binary_file_of(*again, kPath) == saved, "a saved file saves to the same bytes");
    delete again;
    return 0;
}
