/*
 * Checks which drop target is found under a screen point and what a drag tells the targets it
 * passes. Some tests ask CDropTarget::FindTarget directly while priority, stacking or visibility
 * changes; the others drive a CDragDropOperation through MoveTo, DropAt and CancelAt. The targets
 * of a test share one EventLog, so the order of calls between two of them can be compared as well.
 */
#include "CDragDropOperation.h"
#include "DropTargetFixture.h"

#include <gtest/gtest.h>

#include <memory>

using designertest::EventLog;
using designertest::LoggingTarget;

namespace {

constexpr RECT kSurface{300, 300, 500, 500};
constexpr RECT kEdit{400, 400, 600, 600}; // overlaps the surface's lower right quarter
constexpr RECT kOther{700, 300, 800, 400};

} // namespace

// The point 450,450 lies in both rectangles. While the edit refuses the payload the search ends
// there with null and the surface is not even asked, so a refused payload does not fall through to
// the window below.
TEST(CDropTarget, APriorityTargetThatRefusesHidesTheSurfaceUnderIt) {
    EventLog log;
    LoggingTarget surface("surface", kSurface, log);
    LoggingTarget edit("edit", kEdit, log, true, false);
    CDragData payload(0);

    EXPECT_EQ(CDropTarget::FindTarget({450, 450}, &payload), nullptr);
    EXPECT_EQ(edit.asked, 1);
    EXPECT_EQ(surface.asked, 0);
    EXPECT_EQ(CDropTarget::FindTarget({350, 350}, &payload), &surface);
    edit.acceptsPayload = true;
    EXPECT_EQ(CDropTarget::FindTarget({450, 450}, &payload), &edit);
    // 600,600 is kEdit's right and bottom value, which a half-open test such as PtInRect would
    // leave out.
    EXPECT_EQ(CDropTarget::FindTarget({600, 600}, &payload), &edit) << "edges belong to the window";
}

// The target made last starts in front; BringToFront on the first turns the answer round for the
// same point.
TEST(CDropTarget, OfTwoOverlappingSurfacesTheOneBroughtToFrontLastIsAsked) {
    EventLog log;
    LoggingTarget first("first", kSurface, log);
    LoggingTarget second("second", kEdit, log);
    CDragData payload(0);

    EXPECT_EQ(CDropTarget::FindTarget({450, 450}, &payload), &second);
    first.BringToFront();
    EXPECT_EQ(CDropTarget::FindTarget({450, 450}, &payload), &first);
}

TEST(CDropTarget, HiddenAndDestroyedTargetsAreSkipped) {
    EventLog log;
    LoggingTarget under("under", kSurface, log);
    CDragData payload(0);
    {
        // Both targets have the same rectangle, so only the state of this window decides the
        // answer.
        LoggingTarget gone("gone", kSurface, log);
        ::ShowWindow(gone.GetHwnd(), SW_HIDE);
        EXPECT_EQ(CDropTarget::FindTarget({350, 350}, &payload), &under);
        ::ShowWindow(gone.GetHwnd(), SW_SHOW);
        EXPECT_EQ(CDropTarget::FindTarget({350, 350}, &payload), &gone);
    }
    EXPECT_EQ(CDropTarget::FindTarget({350, 350}, &payload), &under);
}

// Logged points are client points: 310,320 less the surface's corner 300,300 gives 10,20. Leave
// carries the new point even though it is outside, so 650,350 gives 350,50.
TEST(CDragDropOperation, MovesTellLeaveBeforeEnterAndDropGoesToTheLastTargetInItsClientPoint) {
    EventLog log;
    LoggingTarget surface("surface", kSurface, log);
    LoggingTarget other("other", kOther, log);
    int deletions = 0;
    {
        CDragDropOperation drag(std::make_unique<designertest::CountedDragData>(deletions));
        EXPECT_TRUE(drag.MoveTo({310, 320}));
        EXPECT_TRUE(drag.MoveTo({311, 321}));
        EXPECT_FALSE(drag.MoveTo({650, 350}));
        EXPECT_EQ(drag.GetCurrentTarget(), nullptr);
        EXPECT_TRUE(drag.MoveTo({710, 320}));
        EXPECT_TRUE(drag.DropAt({720, 330}));
        // The payload outlives the drop and goes with the operation at the end of the block.
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 1);
    const EventLog expected = {"surface enter 10,20",  "surface over 10,20", "surface over 11,21",
                               "surface leave 350,50", "other enter 10,20",  "other over 10,20",
                               "other drop 20,30"};
    EXPECT_EQ(log, expected);
}

TEST(CDragDropOperation, AHighlightedTargetShowsAStaticEdgeOnlyWhileTheDragIsOverIt) {
    EventLog log;
    LoggingTarget edit("edit", kOther, log, true, true, true);
    LoggingTarget plain("plain", kSurface, log);
    CDragDropOperation drag(std::make_unique<CDragData>(0));
    drag.MoveTo({710, 310});
    EXPECT_TRUE(edit.edgeWhileOver);
    drag.MoveTo({310, 310});
    // The style is read from the window after the drag has left, so an edge that stayed behind
    // would show here.
    EXPECT_EQ(::GetWindowLongPtrA(edit.GetHwnd(), GWL_EXSTYLE) & WS_EX_STATICEDGE, 0);
    EXPECT_FALSE(plain.edgeWhileOver);
}

TEST(CDragDropOperation, ADropWithoutTargetOrACancelMakesNothing) {
    EventLog log;
    LoggingTarget surface("surface", kSurface, log);
    CDragDropOperation outside(std::make_unique<CDragData>(0));
    EXPECT_FALSE(outside.DropAt({10, 10}));

    CDragDropOperation cancelled(std::make_unique<CDragData>(0));
    cancelled.MoveTo({310, 310});
    // A cancel reaches the current target as a leave at the cancel point, 320,330 less 300,300,
    // with no drop logged.
    cancelled.CancelAt({320, 330});
    const EventLog expected = {"surface enter 10,10", "surface over 10,10", "surface leave 20,30"};
    EXPECT_EQ(log, expected);
}
