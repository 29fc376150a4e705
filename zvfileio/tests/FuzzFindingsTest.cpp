// The inputs on which fuzzing found a fault in the readers, opened the way a user's program meets
// them: nothing crashes or asks for a box, and what opens saves and opens again to the same bytes.
#include "FuzzFindings.h"
#include "StoreTestSupport.h"

#include "MessageBoxHook.h"
#include "ScratchFolder.h"

#include "zvfileio/streams/CMemoryFile.h"
#include "zvfileio/streams/CResourceFile.h"

#include <gtest/gtest.h>
#include <windows.h>

using namespace storetest;
using zvtest::ReadBytes;
using zvtest::ScratchFolder;

namespace {

// The bytes zvf_write_prop gives for the item.
std::vector<unsigned char> BlockOf(stobject* item) {
    CMemoryFile stream(64, 1);
    zvf_write_prop(&stream, item);
    const unsigned char* data = static_cast<const unsigned char*>(GlobalLock(stream.Block()));
    std::vector<unsigned char> bytes(data, data + stream.DataSize() - 1);
    GlobalUnlock(stream.Block());
    return bytes;
}

// The item read from the bytes, null when the reader refuses them.
stobject* ReadItem(const std::vector<unsigned char>& bytes) {
    CResourceFile stream(bytes.data(), bytes.size());
    try {
        return zvf_read_prop(&stream);
    } catch (file_exception* e) {
        delete e;
    } catch (mexception* e) {
        delete e;
    }
    return nullptr;
}

} // namespace

// Each resource file is saved in its own format, opened again and saved again.
TEST(FuzzFindings, ResourceFilesOpenOrAreRefusedAndWhatOpensSavesAlike) {
    struct {
        const char* reader;
        void (*save)(zvbase*, const char*);
    } formats[] = {{"binary_file", zvf_saveas_base}, {"text_file", zvf_saveastext_base}};
    ScratchFolder folder;
    zvtest::MessageBoxHook boxes;
    for (const auto& format : formats) {
        std::vector<std::string> files = FuzzFindingsOf(format.reader);
        ASSERT_FALSE(files.empty()) << format.reader;
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            zvbase* base = zvf_open_base(file.c_str());
            if (!base)
                continue;
            std::string first = folder.File("first");
            std::string second = folder.File("second");
            format.save(base, first.c_str());
            std::string project = zvf_get_project_name(base);
            zvf_close_base(base);
            zvbase* again = zvf_open_base(first.c_str());
            ASSERT_NE(nullptr, again);
            EXPECT_EQ(project, zvf_get_project_name(again));
            format.save(again, second.c_str());
            zvf_close_base(again);
            EXPECT_EQ("", FirstDifference(ReadBytes(first), ReadBytes(second)));
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(FuzzFindings, ItemBlocksReadOrAreRefusedAndWhatReadsWritesAlike) {
    zvtest::MessageBoxHook boxes;
    for (const std::string& file : FuzzFindingsOf("item_block")) {
        SCOPED_TRACE(file);
        OwnedItem item(ReadItem(ReadBytes(file)));
        if (!item)
            continue;
        std::vector<unsigned char> written = BlockOf(item.get());
        OwnedItem copy(ReadItem(written));
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ("", FirstDifference(written, BlockOf(copy.get())));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}
