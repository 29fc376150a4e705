// The binary name file: read from memory, and when it reads, written, read back and written
// again to the same bytes.
#include "ByteStream.h"
#include "FuzzChecks.h"

#include "zvfileio/names/name_server.h"
#include "zvfileio/streams/CResourceFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CResourceFile input(data, size);
    name_server names;
    if (fuzz_refused([&] { names.read_binary(input); }))
        return 0;
    std::vector<char> written = fuzz_binary_names_of(names);
    ByteStream stream(written);
    name_server again;
    fuzz_require(!fuzz_refused([&] { again.read_binary(stream); }), "a written name file reads back");
    fuzz_require(fuzz_binary_names_of(again) == written, "a written name file writes to the same bytes");
    return 0;
}
