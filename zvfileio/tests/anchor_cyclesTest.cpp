// The cycle checks that the builder consults before it puts a new reference into a list.
#include "ActionListSupport.h"

#include <gtest/gtest.h>

using namespace storetest;

namespace {

// A (60) calls a1, refers to B and holds an IF whose THEN list is inner_a; B (62) refers to C;
// C (63) holds an IF whose THEN list is inner_c; D (64) and the plain list Y (61) only call.
class AnchorCycles : public ::testing::Test {
protected:
    void SetUp() override {
        form = file.Form();
        a = file.Anchored(form, 60, "A");
        file.Call(a, "a1");
        file.Reference(a, "B");
        inner_a = file.If(a);
        b = file.Anchored(form, 62, "B");
        file.Reference(b, "C");
        c = file.Anchored(form, 63, "C");
        inner_c = file.If(c);
        file.Call(file.Anchored(form, 64, "D"), "d1");
        file.Call(file.List(form, 61), "y1");
    }
    stobject* List(int sign) { return zvf_get_prop(form, sign); }

    ActionFile file;
    stobject* form = nullptr;
    stobject *a = nullptr, *b = nullptr, *c = nullptr, *inner_a = nullptr, *inner_c = nullptr;
};

} // namespace

TEST_F(AnchorCycles, AReferenceToAIsACycleWhereverAReachesTheList) {
    struct Case {
        const char* list;
        stobject* actions;
        int cycle;
    };
    const Case cases[] = {
        {"A's own list", a, 1},
        {"a list inside A's list", inner_a, 1},
        {"B, which A refers to", b, 1},
        {"C, which A reaches through B", c, 1},
        {"a list inside C's list", inner_c, 1},
        {"D, which A does not reach", List(64), 0},
        {"a list without anchor", List(61), 0},
    };
    stobject* anchor = zvf_find_anchor_by_name("A");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.list);
        EXPECT_EQ(row.cycle, zvf_check_sycle(row.actions, anchor));
    }
}

TEST_F(AnchorCycles, ReachingFollowsReferencesAtAnyDepth) {
    EXPECT_EQ(1, zvf_internal_check_sycle("C", zvf_find_anchor_by_name("A")));
    EXPECT_EQ(0, zvf_internal_check_sycle("D", zvf_find_anchor_by_name("A")));
    EXPECT_EQ(0, zvf_internal_check_sycle("A", zvf_find_anchor_by_name("B")));
}

TEST_F(AnchorCycles, ChecksEndOnAFileThatAlreadyHoldsACycle) {
    file.Reference(c, "A");
    file.Reference(inner_c, "B");
    EXPECT_EQ(0, zvf_internal_check_sycle("D", zvf_find_anchor_by_name("A")));
    EXPECT_EQ(0, zvf_check_sycle(List(64), zvf_find_anchor_by_name("B")));
    EXPECT_EQ(1, zvf_check_sycle(a, zvf_find_anchor_by_name("C")));
}
