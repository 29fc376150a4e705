/*
 * Checks that an HVCALL_IntArray takes its own copy of the library's last array result when it is
 * constructed, and that a position outside 0 to count - 1 throws an exception naming that
 * position.
 */
#include "CompilerFixture.h"
#include "CompilerLibrary.h"
#include "Exceptions.h"
#include "HvcallArrays.h"

#include <gtest/gtest.h>

namespace {

TEST(HVCALL_IntArray, CopiesTheLastArrayResultAndRefusesPositionsOutsideIt) {
    zvtest::UseUniverse("project one\nproject two\nproject three\n");
    ASSERT_NE(0, hvcall_open_universe());
    hvcall_get_universe_projects();
    // Must be constructed right after the call that produced the list. Closing the universe before
    // the numbers are read proves they were copied.
    const HVCALL_IntArray projects;
    hvcall_close_universe();
    ASSERT_EQ(3, projects.count());
    EXPECT_EQ(1, projects.item(0));
    EXPECT_EQ(3, projects.item(2));
    // With three elements, -1 and 3 are the nearest positions on either side of the valid range.
    struct Case {
        int index;
        const char* message;
    } cases[] = {{-1, "HVCALL_IntArray.item(-1)"}, {3, "HVCALL_IntArray.item(3)"}};
    for (const Case& c : cases) {
        try {
            projects.item(c.index);
            ADD_FAILURE() << "no exception for " << c.index;
        } catch (const ArrayOutOfBoundsException& e) {
            EXPECT_STREQ(c.message, e.GetMessage().c_str());
        }
    }
}

TEST(HVCALL_IntArray, AnEmptyResultHasNoPositionZero) {
    zvtest::UseUniverse("project empty\n");
    ASSERT_NE(0, hvcall_open_universe());
    ASSERT_TRUE(hvcall_open_project(hvcall_get_project_id("empty")));
    hvcall_get_project_clusters();
    const HVCALL_IntArray clusters;
    hvcall_close_project();
    hvcall_close_universe();
    EXPECT_EQ(0, clusters.count());
    try {
        clusters.item(0);
        ADD_FAILURE() << "no exception";
    } catch (const ArrayOutOfBoundsException& e) {
        EXPECT_STREQ("HVCALL_IntArray.item(0)", e.GetMessage().c_str());
        EXPECT_STREQ("ArrayOutOfBoundsException", e.GetName());
    }
}

} // namespace
