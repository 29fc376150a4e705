// The memory of an opened file's items is freed with its handle, yet an item that a caller took out
// of the file stays the caller's: it keeps its values and can still be edited, moved and freed.
#include "StoreTestSupport.h"

#include "ResourceFileBuilder.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

using namespace storetest;
using zvtest::ResourceFileBuilder;

namespace {

constexpr const char kLongText[] = "a caption longer than any text kept inside its item";
constexpr int kList = 60;
constexpr int kCaption = 46;
constexpr int kValue = 102;

void WriteFile(const std::string& path, bool as_text) {
    ResourceFileBuilder file;
    stobject* form = file.Form("ORDER", 1, "Order");
    file.Add(form, Str, kCaption, kLongText);
    stobject* list = file.Add(form, Ordered, kList);
    for (int i = 0; i < 3; ++i)
        file.Add(list, Integer, kValue + i, std::to_string(i + 1).c_str());
    if (as_text)
        zvf_saveastext_base(file.Base(), path.c_str());
    else
        file.SaveAs(path);
}

// Opens and closes the file a few times and fills the heap, so memory given back too early would
// be taken again and overwritten.
void Churn(const std::string& path) {
    for (int i = 0; i < 4; ++i)
        zvf_close_base(zvf_open_base(path.c_str()));
    std::vector<OwnedItem> filler;
    for (int i = 0; i < 2000; ++i)
        filler.emplace_back(zvf_create_property(Str, 1, "overwrite overwrite overwrite overwrite"));
}

} // namespace

TEST(item_arena, ItemsTakenOutOfAnOpenedFileOutliveItsHandle) {
    for (bool as_text : {false, true}) {
        SCOPED_TRACE(as_text ? "text file" : "binary file");
        zvtest::ScratchFolder folder;
        std::string path = folder.File(as_text ? "order.zvt" : "order.zvf");
        WriteFile(path, as_text);
        zvbase* opened = zvf_open_base(path.c_str());
        ASSERT_NE(nullptr, opened);
        stobject* form = zvf_get_form(opened, "ORDER", 1);
        ASSERT_NE(nullptr, form);
        stobject* list = zvf_get_prop(form, kList);
        stobject* caption = zvf_get_prop(form, kCaption);
        zvf_remove_property(list);
        OwnedItem taken(list);
        // Moved into another file, the caption is that file's to free.
        ResourceFileBuilder other;
        stobject* other_form = other.Form("CUSTOMER", 1, "Customer");
        zvf_remove_property(caption);
        zvf_add_prop(other_form, caption);
        zvf_close_base(opened);
        Churn(path);

        EXPECT_STREQ(kLongText, zvf_get_prop_str(zvf_get_prop(other_form, kCaption)));
        EXPECT_EQ((std::vector<int>{kValue, kValue + 1, kValue + 2}), ChildSigns(list));
        EXPECT_EQ(2, zvf_get_prop_int(zvf_get_prop(list, kValue + 1)));
        // Edits after the close: the list grows past the room it was read with, a text is replaced.
        for (int i = 0; i < 10; ++i)
            zvf_add_property(list, Integer, 200 + i, "7");
        zvf_delete_property(zvf_get_prop(list, kValue));
        zvf_set_prop_str(caption, "shorter");
        EXPECT_EQ(12, zvf_get_children_count(list));
        EXPECT_EQ(2, zvf_get_prop_int(zvf_item_by_position(list, 1)));
        EXPECT_STREQ("shorter", zvf_get_prop_str(caption));
    }
}
