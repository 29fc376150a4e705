// The project bar's splitters: dragging the horizontal one moves the form list's top within the
// tab control, dragging the vertical one widens the bar towards the frame's middle, whichever
// side the bar is docked on.
#include "BuilderAppFixture.h"

#include "CSplitWnd.h"

namespace {

class SplitWndTest : public BuilderAppTest {
protected:
    CProjBar& Bar() const { return *g_pProjBar; }
    // Presses the splitter's button, moves by the distance in screen pixels and releases it.
    static void Drag(CSplitWnd& splitter, CPoint distance) {
        const CPoint start(2, 2);
        const CPoint end(start.x + distance.x, start.y + distance.y);
        splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
        splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(end.x, end.y));
        splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(end.x, end.y));
    }
};

TEST_F(SplitWndTest, TheHorizontalSplitterStaysInsideTheTabControl) {
    CSplitWnd& splitter = Bar().GetSplitter(CSplitWnd::HorizontalSplit);
    const CRect tabs = Bar().TabsScreenRect();
    const auto inBar = [this](int screenY) {
        CPoint point(0, screenY);
        Bar().ScreenToClient(&point);
        return point.y;
    };
    // The press is two pixels into the splitter, which lies one pixel above the line it stands for.
    const int line = Bar().GetSplitterPosition();
    struct Case {
        int distance;
        int position;
    };
    const Case cases[] = {
        {-40, line + 1 - 40}, {-2000, inBar(tabs.top + 50)}, {2000, inBar(tabs.bottom - 25)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Drag(splitter, CPoint(0, c.distance));
        EXPECT_EQ(Bar().GetSplitterPosition(), c.position);
        EXPECT_FALSE(splitter.IsDragging());
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TEST_F(SplitWndTest, TheVerticalSplitterWidensTheBarOnEitherSide) {
    for (UINT side : {AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
        SCOPED_TRACE(side);
        Frame()->DockControlBar(&Bar(), side);
        Frame()->RecalcLayout();
        const int width = Bar().GetBarSize().cx;
        const int towardsMiddle = side == AFX_IDW_DOCKBAR_LEFT ? 40 : -40;
        Drag(Bar().GetSplitter(CSplitWnd::VerticalSplit), CPoint(towardsMiddle, 0));
        EXPECT_EQ(Bar().GetBarSize().cx, width + 40);
        CRect bar;
        Bar().GetWindowRect(&bar);
        EXPECT_EQ(bar.Width(), width + 40);
    }
}

} // namespace
