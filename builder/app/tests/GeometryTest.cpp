// Rectangle arithmetic and grid snapping of the designer.
#include "Geometry.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Checks the rectangle, containment and snapping functions against tables of worked cases. Box
// holds the edges of a case as plain numbers; a test copies them into a fresh RECT, lets the
// case's function change it in place, and SameRect compares all four edges. The functions that
// change a rectangle or point must also return the very object they were given, so the tests
// compare addresses as well as values.
struct Box {
    LONG left, top, right, bottom;
};

::testing::AssertionResult SameRect(const Box& expected, const RECT& actual) {
    if (expected.left == actual.left && expected.top == actual.top && expected.right == actual.right &&
        expected.bottom == actual.bottom)
        return ::testing::AssertionSuccess();
    // Only the actual edges are printed; the case's name comes from the SCOPED_TRACE around the
    // check.
    return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ", " << actual.right
                                         << ", " << actual.bottom << ")";
}
} // namespace

TEST(Geometry, RectangleOperationsGiveTheirDocumentedEdges) {
    struct Case {
        const char* name;
        Box start;
        std::function<RECT&(RECT&)> apply;
        Box expected;
    };
    // Growing moves only the right and bottom edges and keeps each side at least 1: {0, 0, 10, 10}
    // by -20 would have a width of -10 and ends as {0, 0, 1, 1}, while {3, 3, 13, 13} by -9
    // reaches 1 exactly. Inflating moves all four: {10, 10, 20, 20} by 2, -3 gives left 8, top 13,
    // right 22, bottom 17. A union takes the smaller left and top and the larger right and bottom.
    const Case cases[] = {
        {"points top-left first",
         {},
         [](RECT& r) -> RECT& { return SetRectFromPoints(r, 2, 3, 10, 20); },
         {2, 3, 10, 20}},
        {"points bottom-right first",
         {},
         [](RECT& r) -> RECT& { return SetRectFromPoints(r, 10, 20, 2, 3); },
         {2, 3, 10, 20}},
        {"points crossed",
         {},
         [](RECT& r) -> RECT& { return SetRectFromPoints(r, 10, 3, 2, 20); },
         {2, 3, 10, 20}},
        {"x y w h", {}, [](RECT& r) -> RECT& { return SetRectXYWH(r, -5, 4, 10, 6); }, {-5, 4, 5, 10}},
        {"offset", {1, 2, 11, 12}, [](RECT& r) -> RECT& { return OffsetRectBy(r, -3, 7); }, {-2, 9, 8, 19}},
        {"move keeps the size",
         {1, 2, 11, 22},
         [](RECT& r) -> RECT& { return MoveRectTo(r, 50, -5); },
         {50, -5, 60, 15}},
        {"size keeps the corner",
         {4, 5, 6, 7},
         [](RECT& r) -> RECT& { return SetRectSize(r, 30, 40); },
         {4, 5, 34, 45}},
        {"grow", {0, 0, 10, 10}, [](RECT& r) -> RECT& { return GrowRectMin1(r, 5, -3); }, {0, 0, 15, 7}},
        {"shrink stops at 1 x 1",
         {0, 0, 10, 10},
         [](RECT& r) -> RECT& { return GrowRectMin1(r, -20, -20); },
         {0, 0, 1, 1}},
        {"shrink to exactly 1 x 1",
         {3, 3, 13, 13},
         [](RECT& r) -> RECT& { return GrowRectMin1(r, -9, -9); },
         {3, 3, 4, 4}},
        {"inflate",
         {10, 10, 20, 20},
         [](RECT& r) -> RECT& { return InflateRectBy(r, 2, -3); },
         {8, 13, 22, 17}},
        {"union of apart rectangles",
         {},
         [](RECT& r) -> RECT& { return UnionRectXY(r, 0, 5, 10, 15, 20, -5, 30, 8); },
         {0, -5, 30, 15}},
        {"union with an inner rectangle",
         {},
         [](RECT& r) -> RECT& { return UnionRectXY(r, 0, 0, 100, 100, 10, 10, 20, 20); },
         {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r{c.start.left, c.start.top, c.start.right, c.start.bottom};
        RECT& result = c.apply(r);
        // The same address shows that the function returned its argument and not a reference to
        // another rectangle.
        EXPECT_EQ(&r, &result);
        EXPECT_TRUE(SameRect(c.expected, r));
    }
}

// Right and bottom edges count as inside here, unlike in the system's PtInRect, which leaves them
// out.
TEST(Geometry, InsideTestsCountTheEdgesAsInside) {
    struct Case {
        Box inner;
        Box outer;
        bool inside;
    };
    // A rectangle lies inside itself; one unit past the left, right or bottom edge (-1 or 101
    // against 0 to 100) is already outside.
    const Case rects[] = {
        {{10, 10, 20, 20}, {0, 0, 100, 100}, true},   {{0, 0, 100, 100}, {0, 0, 100, 100}, true},
        {{-1, 10, 20, 20}, {0, 0, 100, 100}, false},  {{10, 10, 101, 20}, {0, 0, 100, 100}, false},
        {{10, 10, 20, 101}, {0, 0, 100, 100}, false}, {{0, 0, 100, 100}, {10, 10, 20, 20}, false},
    };
    for (const Case& c : rects) {
        SCOPED_TRACE(::testing::Message()
                     << c.inner.left << "," << c.inner.top << "," << c.inner.right << "," << c.inner.bottom);
        EXPECT_EQ(c.inside, RectInRectXY(c.inner.left, c.inner.top, c.inner.right, c.inner.bottom,
                                         c.outer.left, c.outer.top, c.outer.right, c.outer.bottom));
    }
    struct PointCase {
        int x, y;
        bool inside;
    };
    const PointCase points[] = {{5, 5, true},   {0, 0, true},   {10, 10, true}, {0, 10, true},
                                {-1, 5, false}, {5, 11, false}, {11, 0, false}};
    for (const PointCase& p : points) {
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(p.inside, PtInRectXY(0, 0, 10, 10, p.x, p.y));
    }
}

TEST(Geometry, SnappingDropsTheRemainderTowardsZero) {
    struct Case {
        POINT start;
        int stepX, stepY;
        POINT expected;
    };
    // With step 8, 13 loses its remainder 5 and gives 8, and -13 gives -8, where rounding down
    // would give -16. A step of 0 or below leaves its coordinate alone: 17 by -4 stays 17, and 13
    // by 0 is never divided.
    const Case cases[] = {
        {{13, 17}, 8, 8, {8, 16}},     {{16, 8}, 8, 8, {16, 8}},   {{7, 7}, 8, 8, {0, 0}},
        {{-13, -17}, 8, 8, {-8, -16}}, {{13, 17}, 5, 3, {10, 15}}, {{13, 17}, 1, 1, {13, 17}},
        {{13, 17}, 0, -4, {13, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.start.x << "," << c.start.y << " by " << c.stepX << "," << c.stepY);
        POINT p = c.start;
        EXPECT_EQ(&p, &SnapPoint(p, c.stepX, c.stepY));
        EXPECT_EQ(c.expected.x, p.x);
        EXPECT_EQ(c.expected.y, p.y);
    }
}
