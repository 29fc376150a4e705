/*
 * Nests two wait cursors and checks that the inner one's end keeps the wait cursor and the outer
 * one's end restores the arrow.
 */
#include "WaitCursor.h"

#include <gtest/gtest.h>

TEST(WaitCursor, NestedOnesChangeNothingAndTheOuterOneRestoresTheCursorBefore) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    SetCursor(arrow);
    {
        WaitCursor outer;
        EXPECT_EQ(zvrt_wait_cursor(), GetCursor());
        {
            WaitCursor inner;
            EXPECT_EQ(zvrt_wait_cursor(), GetCursor());
        }
        EXPECT_EQ(zvrt_wait_cursor(), GetCursor());
    }
    EXPECT_EQ(arrow, GetCursor());
}
