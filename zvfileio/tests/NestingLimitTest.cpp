// How deep items nest in a file the store saves: a tree as deep as the store reads is saved and
// opened again in both formats; one deeper is refused by the save, which leaves the file as it was.
#include "StoreTestSupport.h"

#include "ResourceFileBuilder.h"
#include "ScratchFolder.h"

#include "zvfileio/streams/CMemoryFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace storetest;

namespace {

// The root of a file is the first level of nesting and a form the second.
constexpr int kDeepest = 1000;
constexpr int kFormLevel = 2;
constexpr int kLeafSign = 7;
constexpr int kLeafValue = 4242;

struct Format {
    const char* name;
    const char* file;
    void (*save)(zvbase*, const char*);
};
const Format kFormats[] = {
    {"binary", "deep.zvf", [](zvbase* base, const char* path) { zvf_saveas_base(base, path); }},
    {"text", "deep.zvt", [](zvbase* base, const char* path) { zvf_saveastext_base(base, path); }},
};

// A form whose containers nest to the level given, the innermost holding an integer.
void BuildNested(zvtest::ResourceFileBuilder& file, int deepest) {
    stobject* container = file.Form("DEEP", 1, "Deep");
    for (int level = kFormLevel; level < deepest; ++level)
        container = zvf_add_property(container, level % 2 ? Sorted : Ordered, 1, nullptr);
    zvf_set_prop_int(zvf_add_property(container, Integer, kLeafSign, nullptr), kLeafValue);
}

// The integer at the bottom of the form's containers, and the level it lies at.
std::pair<stobject*, int> WalkDown(stobject* form) {
    stobject* item = form;
    int level = kFormLevel;
    while (stobject* child = zvf_get_prop(item, 1)) {
        item = child;
        ++level;
    }
    return {zvf_get_prop(item, kLeafSign), level};
}

// The mexception's code and value that saving raised, {0, 0} when it raised none.
std::pair<int, int> SaveOutcome(const Format& format, zvbase* base, const std::string& path) {
    return MexceptionOf([&] { format.save(base, path.c_str()); });
}

} // namespace

TEST(NestingLimit, TreesAsDeepAsTheStoreReadsAreSavedAndOpenedAgain) {
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.name);
        zvtest::ScratchFolder folder;
        zvtest::ResourceFileBuilder file;
        BuildNested(file, kDeepest);
        const std::string path = folder.File(format.file);
        ASSERT_EQ(std::make_pair(0, 0), SaveOutcome(format, file.Base(), path));
        zvbase* opened = zvf_open_base(path.c_str());
        ASSERT_NE(nullptr, opened) << "a saved file opens again";
        auto [leaf, level] = WalkDown(zvf_get_form(opened, "DEEP", 1));
        ASSERT_NE(nullptr, leaf);
        EXPECT_EQ(kDeepest, level);
        EXPECT_EQ(kLeafValue, zvf_get_prop_int(leaf));
        zvf_close_base(opened);
    }
}

// Just past the limit and far past it (where writing without a bound would exhaust the stack),
// each format's save raises mexception code 10 with the limit, and the old file stays whole with
// nothing beside it.
TEST(NestingLimit, SavesOfDeeperTreesFailAndLeaveTheFileAsItWas) {
    for (int deepest : {kDeepest + 1, 20000}) {
        for (const Format& format : kFormats) {
            SCOPED_TRACE(std::string(format.name) + " nested to " + std::to_string(deepest));
            zvtest::ScratchFolder folder;
            const std::string path = folder.File(format.file);
            const std::vector<unsigned char> old = {'o', 'l', 'd'};
            zvtest::WriteBytes(path, old);
            zvtest::ResourceFileBuilder file;
            BuildNested(file, deepest);
            EXPECT_EQ(std::make_pair(static_cast<int>(mexception::NestedTooDeep), kDeepest),
                      SaveOutcome(format, file.Base(), path));
            EXPECT_EQ(old, zvtest::ReadBytes(path));
            EXPECT_EQ(std::vector<std::string>{format.file}, folder.Files());
        }
    }
}

// An item copied through a stream (the designer's clipboard) is read back inside a holder, one
// level of its own: one nested as deep as that allows is copied whole, one deeper is refused
// before it is copied.
TEST(NestingLimit, ItemsCopiedThroughAStreamKeepTheSameBound) {
    for (int deepest : {kDeepest, kDeepest + 1}) {
        SCOPED_TRACE("nested to " + std::to_string(deepest));
        // The copied item is the second level, under the holder.
        OwnedItem top(zvf_create_property(Ordered, 1, nullptr));
        stobject* container = top.get();
        for (int level = 3; level <= deepest; ++level)
            container = zvf_add_property(container, Ordered, 1, nullptr);
        zvf_set_prop_int(zvf_add_property(container, Integer, kLeafSign, nullptr), kLeafValue);
        CMemoryFile stream(4096, 1);
        std::pair<int, int> raised = MexceptionOf([&] { zvf_write_prop(&stream, top.get()); });
        if (deepest > kDeepest) {
            EXPECT_EQ(std::make_pair(static_cast<int>(mexception::NestedTooDeep), kDeepest), raised);
            continue;
        }
        ASSERT_EQ(std::make_pair(0, 0), raised);
        stream.Seek(0);
        OwnedItem copy(zvf_read_prop(&stream));
        auto [leaf, level] = WalkDown(copy.get());
        ASSERT_NE(nullptr, leaf);
        EXPECT_EQ(deepest, level);
        EXPECT_EQ(kLeafValue, zvf_get_prop_int(leaf));
    }
}
