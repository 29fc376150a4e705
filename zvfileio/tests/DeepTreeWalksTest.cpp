// A program may build a tree far deeper than the store saves (the save refuses it); every export
// that walks a tree below an item still does its work there, just above and below the bound and
// far past it, on the thread's own stack: copies, frees, lookups by path, the strippers, the cycle
// checks, and the copies that references expand into and collapse from.
#include "ActionListSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace storetest;

namespace {

// The root of a file is the first level and a form the second; the anchored list "A" is the
// third, and its nested containers go on to the level asked for.
constexpr int kDeepest = 1000;
constexpr int kListLevel = 3;
constexpr int kListSign = 5;
constexpr int kOtherListSign = 6;
constexpr int kNestSign = 1;
constexpr int kLeafSign = 7;
constexpr int kLeafValue = 4242;

// A file whose form holds the anchored list "A", with containers nested below it (sorted and
// ordered in turn) to the deepest level; the innermost holds an integer.
class DeepFile {
public:
    explicit DeepFile(int deepest) : deepest(deepest) {
        zvf_set_current_base(file.Base());
        form = file.Form("DEEP", 1, "Deep");
        list = file.AnchoredList(form, kListSign, "A");
        anchor = zvf_get_prop(list, kAnchor);
        zvf_add_anchor(anchor);
        innermost = list;
        for (int level = kListLevel + 1; level <= deepest; ++level)
            innermost = zvf_add_property(innermost, level % 2 ? Sorted : Ordered, kNestSign, nullptr);
        zvf_set_prop_int(zvf_add_property(innermost, Integer, kLeafSign, nullptr), kLeafValue);
    }
    ~DeepFile() { zvf_set_current_base(nullptr); }

    // An ordered list beside "A" in the form.
    stobject* OtherList() { return zvf_add_property(form, Ordered, kOtherListSign, nullptr); }
    // A registered item under owner.
    stobject* Mark(stobject* owner, int sign, const char* name) {
        stobject* mark = zvf_add_property(owner, Str, sign, name);
        (sign == kAnchor ? zvf_add_anchor : zvf_add_reference)(mark);
        return mark;
    }

    const int deepest;
    zvtest::ResourceFileBuilder file;
    stobject* form;
    stobject* list;
    stobject* anchor;
    stobject* innermost;
};

// The level of the integer found by following the nested containers down from a container at
// level top, or 0 when the walk does not end at the integer.
int LeafLevel(stobject* top, int level) {
    stobject* item = top;
    while (stobject* child = zvf_get_prop(item, kNestSign)) {
        item = child;
        ++level;
    }
    stobject* leaf = zvf_get_prop(item, kLeafSign);
    return leaf && zvf_get_prop_int(leaf) == kLeafValue ? level : 0;
}

struct WalkCase {
    const char* name;
    std::function<void(DeepFile&)> check;
};

const WalkCase kCases[] = {
    {"CloneCopiesTheWholeTreeAndFreeingTheCopyLeavesTheSource",
     [](DeepFile& deep) {
         OwnedItem copy(zvf_clone_prop(deep.list));
         EXPECT_EQ(nullptr, zvf_get_parent_prop(copy.get()));
         EXPECT_EQ(deep.deepest, LeafLevel(copy.get(), kListLevel));
         EXPECT_EQ((std::vector<int>{kAnchor, kAnchorKind, kNestSign}), ChildSigns(copy.get()));
         copy.reset();
         EXPECT_EQ(deep.deepest, LeafLevel(deep.list, kListLevel));
         EXPECT_EQ(1, zvf_get_anchors_count(nullptr));
     }},
    {"DeleteFreesTheTreeAndForgetsTheAnchorsBelow",
     [](DeepFile& deep) {
         deep.Mark(deep.innermost, kAnchor, "B");
         ASSERT_EQ(2, zvf_get_anchors_count(nullptr));
         zvf_delete_property(deep.list);
         EXPECT_EQ(nullptr, zvf_get_prop(deep.form, kListSign));
         EXPECT_EQ(0, zvf_get_anchors_count(nullptr));
         EXPECT_EQ(nullptr, zvf_find_anchor_by_name("B"));
     }},
    {"APathAsLongAsTheTreeFindsTheInnermostItem",
     [](DeepFile& deep) {
         std::vector<int> path{kListSign};
         path.resize(deep.deepest - kListLevel + 1, kNestSign);
         path.push_back(kLeafSign);
         stobject* leaf = zvf_get_sub_prop(deep.form, path.data(), static_cast<int>(path.size()));
         ASSERT_NE(nullptr, leaf);
         EXPECT_EQ(kLeafValue, zvf_get_prop_int(leaf));
         path.back() = kLeafSign + 1;
         EXPECT_EQ(nullptr, zvf_get_sub_prop(deep.form, path.data(), static_cast<int>(path.size())));
     }},
    {"TheStrippersFreeTheMarksAtEveryDepth",
     [](DeepFile& deep) {
         deep.Mark(deep.innermost, kAnchor, "B");
         deep.Mark(deep.innermost, kReference, "A");
         zvf_remove_anchors(deep.list);
         EXPECT_EQ(0, zvf_get_anchors_count(nullptr));
         EXPECT_EQ((std::vector<int>{kLeafSign, kReference}), ChildSigns(deep.innermost));
         zvf_remove_anchors_references(deep.file.Base());
         EXPECT_EQ(std::vector<int>{kLeafSign}, ChildSigns(deep.innermost));
         EXPECT_EQ(deep.deepest, LeafLevel(deep.list, kListLevel));
     }},
    {"TheCycleChecksSeeAReferenceAtTheBottom",
     [](DeepFile& deep) {
         EXPECT_EQ(0, zvf_internal_check_sycle("A", deep.anchor));
         deep.Mark(deep.innermost, kReference, "A");
         EXPECT_EQ(1, zvf_internal_check_sycle("A", deep.anchor));
         EXPECT_EQ(0, zvf_internal_check_sycle("Z", deep.anchor));
         EXPECT_EQ(1, zvf_check_sycle(deep.innermost, deep.anchor));
         EXPECT_EQ(0, zvf_check_sycle(deep.OtherList(), deep.anchor));
     }},
    // A new file's insert position is 0: the copies are looked for, and go, at the front.
    {"ActionsWithoutTheirAnchorAreRemovedAndCopied",
     [](DeepFile& deep) {
         stobject* other = deep.OtherList();
         zvf_add_prop(other, zvf_clone_prop(zvf_get_prop(deep.list, kNestSign)));
         EXPECT_EQ(1, zvf_remove_actions_without_anchor(deep.list, other));
         EXPECT_EQ(0, zvf_get_children_count(other));
         ASSERT_EQ(1, zvf_copy_actions_without_anchor(deep.list, other));
         EXPECT_EQ(std::vector<int>{kNestSign}, ChildSigns(other));
         EXPECT_EQ(deep.deepest, LeafLevel(other, kListLevel));
         EXPECT_EQ(deep.deepest, LeafLevel(deep.list, kListLevel));
     }},
    {"AReferenceExpandsIntoTheWholeTreeAndCollapsesAgain",
     [](DeepFile& deep) {
         stobject* other = deep.OtherList();
         deep.Mark(other, kReference, "A");
         zvf_expand_anchors_referenceses();
         EXPECT_EQ((std::vector<int>{kReference, kNestSign}), ChildSigns(other));
         EXPECT_EQ(deep.deepest, LeafLevel(other, kListLevel));
         zvf_collapse_anchors_references();
         EXPECT_EQ(std::vector<int>{kReference}, ChildSigns(other));
         EXPECT_EQ(deep.deepest, LeafLevel(deep.list, kListLevel));
     }},
};

struct WalkParam {
    const WalkCase* walk;
    int deepest;
};

void PrintTo(const WalkParam& param, std::ostream* out) {
    *out << param.walk->name << " nested to " << param.deepest;
}

std::vector<WalkParam> AllWalks() {
    std::vector<WalkParam> params;
    for (const WalkCase& walk : kCases)
        for (int deepest : {kDeepest, kDeepest + 1, 20000, 200000})
            params.push_back({&walk, deepest});
    return params;
}

class DeepTreeWalks : public ::testing::TestWithParam<WalkParam> {};

// Whatever is checked, the file is closed at the end with its anchors still known, which walks
// the whole tree once more.
TEST_P(DeepTreeWalks, DoTheirWorkOnTheThreadsStack) {
    DeepFile deep(GetParam().deepest);
    GetParam().walk->check(deep);
}

INSTANTIATE_TEST_SUITE_P(Exports, DeepTreeWalks, ::testing::ValuesIn(AllWalks()),
                         [](const ::testing::TestParamInfo<WalkParam>& info) {
                             return std::string(info.param.walk->name) + "_" +
                                    std::to_string(info.param.deepest);
                         });

} // namespace
