// The text name file: loaded from memory, then written as a binary name file, read back and
// written again to the same bytes.
#include "ByteStream.h"
#include "FuzzChecks.h"

#include "host/HostResources.h"

#include "zvfileio/names/name_server.h"

#include <cstdint>
#include <memory>

namespace {

const char kPath[] = "C:\\fuzz\\zv_const";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host_memory_file(kPath, data, size);
    std::unique_ptr<name_server> names(name_server::load_text_file(kPath));
    host_memory_file(kPath, nullptr, 0);
    std::vector<char> written = fuzz_binary_names_of(*names);
    ByteStream stream(written);
    name_server again;
    fuzz_require(!fuzz_refused([&] { again.read_binary(stream); }), "a written name file reads back");
    fuzz_require(fuzz_binary_names_of(again) == written, "a written name file writes to the same bytes");
    return 0;
}
