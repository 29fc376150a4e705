// The rectangle tracker: where its handles lie, what it draws, and tracking driven by mouse
// messages posted to the window before the tracking loop starts.
#include "Framework.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Posted mouse and key messages, read by the tracking loop in order.
class PostedInput {
public:
    explicit PostedInput(HWND hWnd) : m_hWnd(hWnd) {}
    // MK_LBUTTON marks the button as held, as in a real drag. The coordinates are packed as client
    // coordinates of the window.
    PostedInput& Move(int x, int y) { return Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    PostedInput& Release(int x, int y) { return Post(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    PostedInput& RightPress(int x, int y) { return Post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y)); }
    PostedInput& Key(WPARAM key) { return Post(WM_KEYDOWN, key, 0); }

private:
    // Posting returns before the message is handled, so a whole gesture can be queued before the
    // blocking Track call begins. Returning the object lets calls be chained.
    PostedInput& Post(UINT message, WPARAM wParam, LPARAM lParam) {
        EXPECT_TRUE(::PostMessageA(m_hWnd, message, wParam, lParam));
        return *this;
    }
    HWND m_hWnd;
};

class RectTracker : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            m_wnd.CreateEx(0, nullptr, "surface", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // Mouse moves the system made up while the window appeared would join the posted ones.
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
        }
    }
    // The object is a temporary holding a window handle. A chain on it lives to the end of its
    // statement, which is enough because the messages are queued by then.
    PostedInput Input() { return PostedInput(m_wnd); }
    CWnd m_wnd;
};

// Records the outlines drawn while tracking, and the steps it was asked to adjust.
class CRecordingTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    struct Outline {
        CRect rect;
        bool erase;
        bool final;
    };
    void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd) override {
        // The two flags are copied before the base draws, together with the rectangle, so the
        // record shows the tracker's state at that call.
        m_outlines.push_back({CRect(lpRect), m_bErase != FALSE, m_bFinalErase != FALSE});
        CRectTracker::DrawTrackerRect(lpRect, pWndClipTo, pDC, pWnd);
    }
    void AdjustRect(int nHandle, LPRECT lpRect) override {
        m_handles.push_back(nHandle);
        if (m_grid > 0) {
            // Snaps the top-left corner down to the grid without changing the size. With a grid of
            // 10, a corner at (63, 54) gives dx = 3 and dy = 4 and moves to (60, 50).
            const LONG dx = lpRect->left % m_grid, dy = lpRect->top % m_grid;
            ::OffsetRect(lpRect, -dx, -dy);
        }
        CRectTracker::AdjustRect(nHandle, lpRect);
    }
    void OnChangedRect(const CRect& rectOld) override { m_changedFrom.push_back(rectOld); }

    std::vector<Outline> m_outlines;
    std::vector<int> m_handles;
    std::vector<CRect> m_changedFrom;
    int m_grid = 0;
};

TEST(RectTrackerGeometry, HitTestFindsEachHandleTheBorderTheInsideAndNothing) {
    // With a handle size of 6 the border around (100, 100)-(200, 160) reaches to (94, 94)-(206,
    // 166). So x = 203 meets a right handle, while 93 and 206 are already outside, the right edge
    // being exclusive.
    const UINT outside = CRectTracker::resizeOutside | CRectTracker::hatchedBorder;
    const struct {
        const char* name;
        CRect rect;
        UINT style;
        CPoint point;
        int hit;
    } cases[] = {
        {"top left", {100, 100, 200, 160}, outside, {97, 97}, CRectTracker::hitTopLeft},
        {"top right", {100, 100, 200, 160}, outside, {203, 97}, CRectTracker::hitTopRight},
        {"bottom right", {100, 100, 200, 160}, outside, {203, 163}, CRectTracker::hitBottomRight},
        {"bottom left", {100, 100, 200, 160}, outside, {97, 163}, CRectTracker::hitBottomLeft},
        {"top", {100, 100, 200, 160}, outside, {150, 97}, CRectTracker::hitTop},
        {"right", {100, 100, 200, 160}, outside, {203, 130}, CRectTracker::hitRight},
        {"bottom", {100, 100, 200, 160}, outside, {150, 163}, CRectTracker::hitBottom},
        {"left", {100, 100, 200, 160}, outside, {97, 130}, CRectTracker::hitLeft},
        {"inside", {100, 100, 200, 160}, outside, {150, 130}, CRectTracker::hitMiddle},
        {"hatched border between handles", {100, 100, 200, 160}, outside, {120, 97}, CRectTracker::hitMiddle},
        {"beyond the border", {100, 100, 200, 160}, outside, {93, 130}, CRectTracker::hitNothing},
        {"just past the right handles", {100, 100, 200, 160}, outside, {206, 130}, CRectTracker::hitNothing},
        {"inverted rectangle, handle as seen",
         {200, 160, 100, 100},
         outside,
         {97, 97},
         CRectTracker::hitTopLeft},
        {"no room for a side handle", {100, 100, 120, 120}, outside, {110, 97}, CRectTracker::hitMiddle},
        {"handle inside",
         {100, 100, 200, 160},
         CRectTracker::resizeInside,
         {198, 158},
         CRectTracker::hitBottomRight},
        {"line only: inside moves",
         {100, 100, 200, 160},
         CRectTracker::solidLine,
         {101, 101},
         CRectTracker::hitMiddle},
        {"line only: outside is nothing",
         {100, 100, 200, 160},
         CRectTracker::solidLine,
         {99, 130},
         CRectTracker::hitNothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRectTracker tracker(c.rect, c.style);
        // The size is fixed here so that the points in the table do not depend on the
        // constructor's value.
        tracker.m_nHandleSize = 6;
        EXPECT_EQ(c.hit, tracker.HitTest(c.point));
    }
}

TEST(RectTrackerGeometry, TrueRectCoversTheOutsideBorderAndTheNormalisedRectangle) {
    CRectTracker tracker(CRect(200, 160, 100, 100), CRectTracker::hatchedBorder);
    tracker.m_nHandleSize = 5;
    CRect trueRect;
    tracker.GetTrueRect(&trueRect);
    // The rectangle is normalised to (100, 100)-(200, 160) and then grown by the 5 pixel border:
    // 100 - 5 = 95, 200 + 5 = 205, 160 + 5 = 165.
    EXPECT_EQ(CRect(95, 95, 205, 165), trueRect);
    // Handles inside and a plain line add nothing around the rectangle, so the true rectangle is
    // the normalised one.
    tracker.m_nStyle = CRectTracker::resizeInside | CRectTracker::solidLine;
    tracker.GetTrueRect(&trueRect);
    EXPECT_EQ(CRect(100, 100, 200, 160), trueRect);
}

TEST(RectTrackerGeometry, HandlesOfAnInvertedRectangleMoveTheEdgesTheyShowOn) {
    CRectTracker tracker(CRect(200, 160, 100, 100), CRectTracker::resizeOutside);
    // Left exceeds right and top exceeds bottom, so the corner seen at the top left is made of the
    // stored right and bottom.
    EXPECT_EQ(CRectTracker::hitBottomRight, tracker.NormalizeHit(CRectTracker::hitTopLeft));
    EXPECT_EQ(CRectTracker::hitBottom, tracker.NormalizeHit(CRectTracker::hitTop));
    EXPECT_EQ(CRectTracker::hitRight, tracker.NormalizeHit(CRectTracker::hitLeft));
    EXPECT_EQ(CRectTracker::hitMiddle, tracker.NormalizeHit(CRectTracker::hitMiddle));
    // Now top and bottom alone are swapped, so the hit changes vertically and stays on the left.
    tracker.m_rect = CRect(100, 160, 200, 100);
    EXPECT_EQ(CRectTracker::hitBottomLeft, tracker.NormalizeHit(CRectTracker::hitTopLeft));
}

// A white picture with the tracker drawn on it.
class Picture {
public:
    Picture() {
        m_dc.CreateCompatibleDC(nullptr);
        // The negative height makes a top-down bitmap of 300 by 200 pixels with 32 bits each.
        const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 300, -200, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        m_bitmap.Attach(::CreateDIBSection(m_dc, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                           &bits, nullptr, 0));
        // The bitmap must be selected before the fill, or the white ground would not land in it
        // and the black counts would mean nothing.
        m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, 300, 200, RGB(255, 255, 255));
    }
    CDC* DC() { return &m_dc; }
    bool IsBlack(int x, int y) const { return m_dc.GetPixel(x, y) == RGB(0, 0, 0); }
    // Counts over a half-open area, without its right column and bottom row, as Windows rectangles
    // do. A 5 by 5 area therefore gives at most 25.
    int BlackIn(const CRect& area) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += IsBlack(x, y);
        return count;
    }

private:
    CDC m_dc;
    CBitmap m_bitmap;
};

TEST(RectTrackerDrawing, HatchedBorderAndHandlesLieOutsideAndTheInsideStaysClear) {
    Picture picture;
    CRectTracker tracker(CRect(100, 60, 200, 140), CRectTracker::hatchedBorder | CRectTracker::resizeOutside);
    tracker.m_nHandleSize = 5;
    tracker.Draw(picture.DC());
    EXPECT_EQ(25, picture.BlackIn(CRect(95, 55, 100, 60))) << "top-left handle filled";
    // The middle of the right side is y = 100, so a 5 pixel handle spans 98 up to but not
    // including 103, just outside x = 200.
    EXPECT_EQ(25, picture.BlackIn(CRect(200, 98, 205, 103))) << "right handle filled";
    EXPECT_GT(picture.BlackIn(CRect(110, 55, 140, 60)), 0) << "hatching in the border";
    // The strip holds 30 x 5 = 150 pixels. A count between 0 and 150 means a pattern, not an empty
    // or a solid border. It lies clear of the corner and middle handles.
    EXPECT_LT(picture.BlackIn(CRect(110, 55, 140, 60)), 150) << "hatching, not a filled border";
    EXPECT_EQ(0, picture.BlackIn(CRect(100, 60, 200, 140))) << "inside";
    EXPECT_EQ(0, picture.BlackIn(CRect(0, 0, 300, 54))) << "above the true rectangle";
}

TEST(RectTrackerDrawing, DottedLineLeavesGapsAndSolidLineNone) {
    const struct {
        UINT style;
        bool gaps;
    } cases[] = {{CRectTracker::dottedLine, true}, {CRectTracker::solidLine, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Picture picture;
        CRectTracker tracker(CRect(100, 60, 200, 140), c.style);
        tracker.Draw(picture.DC());
        const int onTopEdge = picture.BlackIn(CRect(100, 60, 200, 61));
        EXPECT_GT(onTopEdge, 0);
        // The top edge is 100 pixels long and one high: a solid line blackens all 100, a dotted
        // one fewer.
        EXPECT_EQ(c.gaps, onTopEdge < 100);
        // The area starts one pixel in from each side, so the line itself is left out and the
        // inside must be white.
        EXPECT_EQ(0, picture.BlackIn(CRect(101, 61, 199, 139)));
    }
}

TEST_F(RectTracker, MovingByTheMiddleKeepsTheSizeAndTheGrip) {
    CRectTracker tracker(CRect(50, 50, 150, 100), CRectTracker::resizeInside);
    // The input has to be queued first, since Track does not return until its loop has read the
    // release.
    Input().Move(80, 70).Move(90, 95).Release(90, 95);
    EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(60, 60)));
    // The press lies 10 pixels right of and below the corner, and this distance is kept: 90 - 10 =
    // 80 and 95 - 10 = 85. The size stays 100 by 50.
    EXPECT_EQ(CRect(80, 85, 180, 135), tracker.m_rect);
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(RectTracker, ResizingMovesOnlyTheHandlesEdgesAndKeepsTheMinimumSize) {
    // The distance between press and edge is kept. For "bottom right" 202 - 2 = 200 and 132 - 2 =
    // 130. The right side ignores the vertical movement. For "top left" the press is 4 pixels
    // before the corner, so 20 + 4 = 24 and 30 + 4 = 34.
    const struct {
        const char* name;
        CPoint press;
        CPoint to;
        BOOL allowInvert;
        CRect expected;
    } cases[] = {
        // The bottom-right handle is the square (150, 100)-(156, 106); the press is 2 pixels into it.
        {"bottom right", {152, 102}, {202, 132}, FALSE, {50, 50, 200, 130}},
        {"right side", {152, 77}, {252, 10}, FALSE, {50, 50, 250, 100}},
        {"past the left edge, not inverted", {152, 102}, {12, 32}, FALSE, {50, 50, 60, 60}},
        {"past the left edge, inverted", {152, 102}, {22, 12}, TRUE, {50, 50, 20, 10}},
        {"top left", {46, 46}, {20, 30}, FALSE, {24, 34, 150, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRectTracker tracker(CRect(50, 50, 150, 100), CRectTracker::resizeOutside);
        tracker.m_nHandleSize = 6;
        // Without inversion, "past the left edge" would put the right side at 12 - 2 = 10, left of
        // 50; the minimum holds it at 50 + 10 = 60. With inversion the sides may cross, giving 22
        // - 2 = 20 and 12 - 2 = 10.
        tracker.m_sizeMin = CSize(10, 10);
        Input().Move(c.to.x, c.to.y).Release(c.to.x, c.to.y);
        EXPECT_TRUE(tracker.Track(&m_wnd, c.press, c.allowInvert));
        EXPECT_EQ(c.expected, tracker.m_rect);
    }
}

TEST_F(RectTracker, InvertedRectangleIsResizedByTheHandleTheUserSees) {
    // Seen as (50, 50)-(150, 100); its visual top-left corner is m_rect's right and bottom.
    CRectTracker tracker(CRect(150, 100, 50, 50), CRectTracker::resizeOutside);
    tracker.m_nHandleSize = 6;
    Input().Move(30, 40).Release(30, 40);
    EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(47, 47), TRUE));
    // The press is 3 pixels before the seen corner (50, 50), so the stored right and bottom become
    // 30 + 3 = 33 and 40 + 3 = 43. The stored left and top do not move, and the result stays
    // inverted.
    EXPECT_EQ(CRect(150, 100, 33, 43), tracker.m_rect);
}

TEST_F(RectTracker, CancelledOrMotionlessTrackingRestoresTheRectangle) {
    const CRect start(50, 50, 150, 100);
    // The lambdas capture nothing, so they convert to plain function pointers and each row can
    // carry its own input.
    const struct {
        const char* name;
        void (*post)(PostedInput&);
    } cases[] = {
        {"escape", [](PostedInput& in) { in.Move(90, 90).Key('A').Key(VK_ESCAPE); }},
        {"right button", [](PostedInput& in) { in.Move(90, 90).RightPress(90, 90); }},
        {"release without a move", [](PostedInput& in) { in.Release(120, 90); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingTracker tracker(start, CRectTracker::resizeOutside);
        PostedInput input = Input();
        c.post(input);
        // The third case releases at a point away from the press, but without a move message
        // before it; that too counts as no change.
        EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(60, 60)));
        EXPECT_EQ(start, tracker.m_rect);
        EXPECT_EQ(nullptr, ::GetCapture());
        // Every outline drawn was erased again.
        int drawn = 0;
        // A drawing counts +1 and an erasing -1, so the sum is 0 when they pair up, and also when
        // nothing was drawn.
        for (const auto& outline : tracker.m_outlines)
            drawn += outline.erase ? -1 : 1;
        EXPECT_EQ(0, drawn);
    }
}

TEST_F(RectTracker, EachStepIsAdjustedAndEachOutlineErasedBeforeTheNext) {
    CRecordingTracker tracker(CRect(50, 50, 150, 100), CRectTracker::resizeOutside);
    tracker.m_grid = 10;
    // The press is 10 pixels from the corner, so the moves ask for corners (63, 54), (64, 55) and
    // (88, 71). The grid of 10 turns them into (60, 50), again (60, 50), and (80, 70).
    Input().Move(73, 64).Move(74, 65).Move(98, 81).Release(98, 81);
    EXPECT_TRUE(tracker.Track(&m_wnd, CPoint(60, 60)));
    EXPECT_EQ(CRect(80, 70, 180, 120), tracker.m_rect);
    // Four adjustments: one for each of the three moves and one for the release.
    EXPECT_EQ(std::vector<int>(4, CRectTracker::hitMiddle), tracker.m_handles);
    // The second move snaps to where the first did: no change, nothing drawn.
    const CRect first(60, 50, 160, 100), second(80, 70, 180, 120);
    // Draw first, erase first, draw second, erase second. The last erasing alone is expected to
    // carry the final mark, as the outline is not drawn again.
    ASSERT_EQ(4u, tracker.m_outlines.size());
    EXPECT_EQ(first, tracker.m_outlines[0].rect);
    EXPECT_FALSE(tracker.m_outlines[0].erase);
    EXPECT_EQ(first, tracker.m_outlines[1].rect);
    EXPECT_TRUE(tracker.m_outlines[1].erase);
    EXPECT_FALSE(tracker.m_outlines[1].final);
    EXPECT_EQ(second, tracker.m_outlines[2].rect);
    EXPECT_EQ(second, tracker.m_outlines[3].rect);
    EXPECT_TRUE(tracker.m_outlines[3].erase);
    EXPECT_TRUE(tracker.m_outlines[3].final);
    // The old rectangle is reported, and just for real changes: the start, then the first snapped
    // position.
    EXPECT_EQ((std::vector<CRect>{CRect(50, 50, 150, 100), first}), tracker.m_changedFrom);
}

TEST_F(RectTracker, RubberBandRunsFromThePressToTheRelease) {
    const struct {
        const char* name;
        CPoint to;
        BOOL tracked;
        CRect expected;
    } cases[] = {
        {"down and right", {100, 90}, TRUE, {30, 40, 100, 90}},
        {"up and left, inverted", {10, 20}, TRUE, {30, 40, 10, 20}},
        {"back to the press", {30, 40}, FALSE, {30, 40, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRectTracker band(nullptr, CRectTracker::dottedLine);
        // A zero minimum lets the band shrink to nothing.
        band.m_sizeMin = CSize(0, 0);
        // The move to (55, 66) comes first, so the case that returns to the press fails for its
        // empty result and not for lack of movement.
        Input().Move(55, 66).Move(c.to.x, c.to.y).Release(c.to.x, c.to.y);
        EXPECT_EQ(c.tracked, band.TrackRubberBand(&m_wnd, CPoint(30, 40)));
        // The press stays as left and top, and the release becomes right and bottom. Dragging up
        // and left therefore leaves the rectangle inverted.
        EXPECT_EQ(c.expected, band.m_rect);
    }
}

TEST_F(RectTracker, NoTrackingWhileAnotherWindowHoldsTheMouse) {
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // The capture must be taken before the calls. Both kinds of tracking then refuse at once, so
    // no input is posted for them.
    other.SetCapture();
    CRectTracker tracker(CRect(50, 50, 150, 100), 0);
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(60, 60)));
    EXPECT_FALSE(tracker.TrackRubberBand(&m_wnd, CPoint(60, 60)));
    ::ReleaseCapture();
}

TEST_F(RectTracker, PressOffTheTrackerTracksNothing) {
    CRectTracker tracker(CRect(50, 50, 150, 100), CRectTracker::solidLine);
    // (10, 10) hits nothing, so Track returns before its loop; with no input posted, a loop would
    // wait for messages.
    EXPECT_FALSE(tracker.Track(&m_wnd, CPoint(10, 10)));
    EXPECT_EQ(nullptr, ::GetCapture());
}

} // namespace
