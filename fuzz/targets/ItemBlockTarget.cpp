// A single item as the clipboard carries it: read with a current resource file that registers
// its anchors and references, written again and read back to the same bytes, then freed so the
// resource file forgets it.
#include "ByteStream.h"
#include "FuzzChecks.h"

#include "zvfileio/streams/CResourceFile.h"
#include "zvfileio/zvbase.h"
#include "zvfileio/zvfileio.h"

#include <cstdint>

namespace {

stobject* ReadItem(CAbstrFile& stream) {
    stobject* item = nullptr;
    fuzz_refused([&] { item = zvf_read_prop(&stream); });
    return item;
}

std::vector<char> BlockOf(stobject* item) {
    ByteStream block;
    zvf_write_prop(&block, item);
    return block.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zvbase current("C:\\fuzz", zvbase::eiffel_project);
    zvbase::set_current(&current);
    CResourceFile stream(data, size);
    stobject* item = ReadItem(stream);
    if (!item)
        return 0;
    std::vector<char> written = BlockOf(item);
    zvf_delete_property(item);
    ByteStream again(written);
    stobject* copy = ReadItem(again);
    fuzz_require(copy != nullptr, "a written item reads back");
    fuzz_require(BlockOf(copy) == written, "a written item writes to the same bytes");
    zvf_delete_property(copy);
    fuzz_require(current.anchors.count() == 0 && current.references.count() == 0,
                 "freed items leave the current resource file's lists");
    return 0;
}
