/*
 * Checks the rectangle and point arithmetic with fixed numbers. Each case of the table makes its
 * rectangle in a function of its own, and helpers that change their argument work on a copy, so
 * the cases do not affect one another.
 */
#include "RectHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

TEST(RectHelpers, BuildAndChangeRectangles) {
    const RECT r = {10, 20, 30, 60};
    struct Case {
        const char* what;
        std::function<RECT()> make;
        RECT expected;
    } cases[] = {
        {"corners in any order",
         [] {
             // The smaller x and y become left and top: (30, 5) and (10, 40) give 10, 5, 30, 40.
             return zvrt_rect_from_corners({30, 5}, {10, 40});
         },
         {10, 5, 30, 40}},
        {"position and size", [] { return zvrt_rect_from_size(5, 6, 10, 20); }, {5, 6, 15, 26}},
        {"offset copy", [&] { return zvrt_rect_offset_copy(r, -5, 5); }, {5, 25, 25, 65}},
        {"move to",
         [&] {
             // The size of 20 by 40 is kept while the corner moves to the origin.
             RECT m = r;
             zvrt_rect_move_to(m, {0, 0});
             return m;
         },
         {0, 0, 20, 40}},
        {"set size",
         [&] {
             RECT m = r;
             zvrt_rect_set_size(m, 5, 5);
             return m;
         },
         {10, 20, 15, 25}},
        {"grow",
         [&] {
             // Only right and bottom move: 30 + 5 = 35 and 60 - 10 = 50.
             RECT m = r;
             zvrt_rect_grow(m, 5, -10);
             return m;
         },
         {10, 20, 35, 50}},
        {"grow keeps one beyond",
         [&] {
             // 30 - 50 would put right at -20, left of the left edge, so it stops at 10 + 1 = 11;
             // bottom likewise stops at 21.
             RECT m = r;
             zvrt_rect_grow(m, -50, -50);
             return m;
         },
         {10, 20, 11, 21}},
        {"inflate copy", [&] { return zvrt_rect_inflate_copy(r, 2, 3); }, {8, 17, 32, 63}},
        {"union",
         [&] {
             // The smallest left and top, 0 and 20, meet the largest right and bottom, 30 and 70.
             return zvrt_rect_union(r, {0, 30, 15, 70});
         },
         {0, 20, 30, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Same(c.expected, c.make()));
    }
}

TEST(RectHelpers, ContainmentIsInclusiveOnEveryEdge) {
    const RECT r = {10, 20, 30, 60};
    EXPECT_TRUE(zvrt_rect_contains(r, r));
    EXPECT_FALSE(zvrt_rect_contains(r, {9, 20, 30, 60}));
    // The corner (30, 60) counts as inside, unlike in the Windows function PtInRect, which leaves
    // out the right and bottom edges.
    EXPECT_TRUE(zvrt_rect_contains_point(r, {30, 60}));
    EXPECT_FALSE(zvrt_rect_contains_point(r, {31, 60}));
}

TEST(RectHelpers, PointsSnapDownAndMeasureRoundedDistances) {
    // Each axis has its own step: 17 goes down to 2 * 8 = 16 and 23 to 2 * 10 = 20.
    POINT snapped = zvrt_point_snap({17, 23}, 8, 10);
    EXPECT_EQ(16, snapped.x);
    EXPECT_EQ(20, snapped.y);
    EXPECT_EQ(5, zvrt_point_distance({0, 0}, {3, 4}));
    // The root of 2 is about 1.41 and gives 1; below, the root of 5 is about 2.24 and gives 2.
    EXPECT_EQ(1, zvrt_point_distance({0, 0}, {1, 1}));
    EXPECT_EQ(2, zvrt_point_distance({0, 0}, {2, 1}));
}
