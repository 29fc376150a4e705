// Bars around the frame's pane: docked in rows, floating in frames of their own, shown and hidden,
// and the route of a dialog bar's commands.
#include "BarsFixture.h"

#include <algorithm>

using Docking = BarsTest;

namespace {
// Goes up two parents, from the bar to its dock bar and on to the frame around that. For a bar
// docked in the main frame the second step ends at a window of another kind, so the result is
// nullptr. Tests use that to tell whether a bar floats.
CMiniDockFrameWnd* FloatingFrameOf(const CControlBar& bar) {
    CWnd* frame = CWnd::FromHandlePermanent(::GetParent(::GetParent(bar.m_hWnd)));
    return frame && frame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)) ? static_cast<CMiniDockFrameWnd*>(frame)
                                                                      : nullptr;
}
} // namespace

TEST_F(Docking, TheDockedBarsAndTheStatusBarSurroundThePane) {
    CRect client;
    MainFrame()->GetClientRect(&client);
    const CRect toolBar = InFrame(ToolBar().m_hWnd);
    const CRect leftSide = InFrame(DockBar(AFX_IDW_DOCKBAR_LEFT));
    const CRect status = InFrame(StatusBar().m_hWnd);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), ::GetParent(ToolBar().m_hWnd));
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), ::GetParent(FormsBar().m_hWnd));
    EXPECT_EQ(CPoint(0, 0), toolBar.TopLeft());
    // Guards the comparisons below: with a tool bar of no height, the edges could agree without
    // any layout having taken place.
    EXPECT_GT(toolBar.Height(), 0);
    // The status bar runs along the whole bottom, the sides lie between the top and the status bar.
    EXPECT_EQ(CRect(0, client.bottom - status.Height(), client.right, client.bottom), status);
    EXPECT_EQ(CRect(0, toolBar.bottom, InFrame(FormsBar().m_hWnd).right, status.top), leftSide);
    EXPECT_EQ(leftSide.TopLeft(), InFrame(FormsBar().m_hWnd).TopLeft());
    // The pane gets exactly what the bars leave over. Its right edge is the client's own, so a
    // right side with no bar docked takes no width.
    EXPECT_EQ(CRect(leftSide.right, toolBar.bottom, client.right, status.top), PaneRect());
}

TEST_F(Docking, AFloatingBarLivesInAToolFrameOwnedByTheFrameAndClosingItHidesTheBar) {
    EXPECT_TRUE(Palette().IsFloating());
    CMiniDockFrameWnd* floating = FloatingFrameOf(Palette());
    ASSERT_NE(nullptr, floating);
    // The floating frame is an owned window and not a child, so it can lie outside the main
    // frame's client area while staying above it.
    EXPECT_EQ(MainFrame()->m_hWnd, ::GetWindow(floating->m_hWnd, GW_OWNER));
    EXPECT_TRUE(floating->GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(::IsWindowVisible(floating->m_hWnd));
    CRect window, client, bar;
    floating->GetWindowRect(&window);
    floating->GetClientRect(&client);
    Palette().GetWindowRect(&bar);
    EXPECT_EQ(CPoint(400, 100), window.TopLeft());
    // A length of -1 with LM_MRUWIDTH asks the bar for its most recently used floating size. The
    // frame's client area must match that size, and the bar must fill it without a gap.
    EXPECT_EQ(Palette().CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH), client.Size());
    EXPECT_EQ(client.Size(), bar.Size());
    CString caption;
    floating->GetWindowText(caption);
    EXPECT_STREQ("Palette", caption);

    // Closing only hides the frame. Its window has to survive, because ShowControlBar below brings
    // the same handle back into view.
    floating->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(floating->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(floating->m_hWnd));
    EXPECT_FALSE(Palette().IsVisible());
    MainFrame()->ShowControlBar(&Palette(), TRUE, FALSE);
    EXPECT_TRUE(::IsWindowVisible(floating->m_hWnd));
    EXPECT_TRUE(Palette().IsVisible());
}

TEST_F(Docking, AFloatingFrameGoesWhenItsBarIsDestroyed) {
    const auto& bars = MainFrame()->m_listControlBars;
    HWND floating = nullptr;
    // Holds the bar's address beyond the bar's scope. After the block it is only compared with
    // list entries and not dereferenced.
    const CControlBar* gone = nullptr;
    {
        // The inner scope ends the bar's life while the main frame still exists, so the destructor
        // has to take the bar off the frame's list.
        CToolBar bar;
        ASSERT_TRUE(bar.Create(MainFrame()));
        ASSERT_TRUE(bar.LoadToolBar(IDR_PALETTE));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        MainFrame()->FloatControlBar(&bar, CPoint(500, 300));
        floating = FloatingFrameOf(bar)->m_hWnd;
        gone = &bar;
        EXPECT_NE(bars.end(), std::find(bars.begin(), bars.end(), gone));
    }
    EXPECT_EQ(bars.end(), std::find(bars.begin(), bars.end(), gone));
    MSG msg;
    // The floating frame may go only once messages queued for it have run, so these are dispatched
    // before the window is checked. If the handle is already dead, PeekMessage returns zero and
    // the loop ends.
    while (::PeekMessageA(&msg, floating, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
    EXPECT_FALSE(::IsWindow(floating));
}

TEST_F(Docking, ResizingAFloatingFrameAsksTheBarForTheSizeItTakes) {
    CMiniDockFrameWnd* floating = FloatingFrameOf(Palette());
    ASSERT_NE(nullptr, floating);
    CRect first, window, frame(0, 0, 0, 0);
    Palette().GetItemRect(0, &first);
    const CSize button = first.Size();
    floating->GetWindowRect(&window);
    // Applied to an empty rectangle this gives just the borders and caption, so the width and
    // height of frame convert between client and window sizes.
    floating->CalcWindowRect(&frame);
    // The size taken snaps to whole buttons. With buttons 20 by 20, a right edge dragged to a
    // client width of 45 leaves room for two columns, giving 40 by 40. A bottom edge dragged to 83
    // gives four rows, 20 by 80; the dragged width of 80 is then ignored, because the height
    // leads.
    const struct {
        const char* what;
        WPARAM edge;
        CSize dragged; // the client size the edge was dragged to
        CSize taken;
    } cases[] = {
        {"the right edge to two buttons and a bit", WMSZ_RIGHT, CSize(2 * button.cx + 5, button.cy),
         CSize(2 * button.cx, 2 * button.cy)},
        {"the bottom edge to four rows and a bit", WMSZ_BOTTOM, CSize(4 * button.cx, 4 * button.cy + 3),
         CSize(button.cx, 4 * button.cy)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // WM_SIZING passes the proposed window rectangle, which the frame corrects in place. The
        // top left corner must stay where it was, since only the right or bottom edge is being
        // dragged.
        RECT sizing{window.left, window.top, window.left + c.dragged.cx + frame.Width(),
                    window.top + c.dragged.cy + frame.Height()};
        floating->SendMessage(WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&sizing));
        EXPECT_EQ(window.TopLeft(), CPoint(sizing.left, sizing.top));
        EXPECT_EQ(c.taken, CSize(sizing.right - sizing.left - frame.Width(),
                                 sizing.bottom - sizing.top - frame.Height()));
    }
}

TEST_F(Docking, DockingAFloatingBarAddsARowAndFloatingItAgainGivesTheRowBack) {
    // Only the handle is kept, as the frame object may not outlive the docking call below.
    HWND floating = FloatingFrameOf(Palette())->m_hWnd;
    MainFrame()->DockControlBar(&Palette(), AFX_IDW_DOCKBAR_TOP);
    EXPECT_FALSE(::IsWindow(floating)) << "the emptied floating frame goes";
    EXPECT_FALSE(Palette().IsFloating());
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), ::GetParent(Palette().m_hWnd));
    const CRect toolBar = InFrame(ToolBar().m_hWnd);
    const CRect palette = InFrame(Palette().m_hWnd);
    // With no place given, the palette gets a row of its own directly below the tool bar, and the
    // pane moves down by that row.
    EXPECT_EQ(CPoint(0, toolBar.bottom), palette.TopLeft());
    EXPECT_EQ(palette.bottom, PaneRect().top);

    MainFrame()->FloatControlBar(&Palette(), CPoint(300, 200));
    ASSERT_NE(nullptr, FloatingFrameOf(Palette()));
    // The tool bar was measured while two rows were docked. The pane's top returning to its bottom
    // edge shows that the second row left no gap.
    EXPECT_EQ(toolBar.bottom, PaneRect().top);
}

TEST_F(Docking, ABarDockedAtAPlaceJoinsTheRowThereOrStartsOneBeforeOrAfterTheRows) {
    CRect toolBar;
    // Measured in screen coordinates, unlike the results of InFrame, because DockControlBar takes
    // its place in screen coordinates too.
    ToolBar().GetWindowRect(&toolBar);
    const struct {
        const char* where;
        CSize shift; // of the tool bar's place
        int rows;
        bool paletteFirst;
    } cases[] = {
        {"beside the tool bar", CSize(toolBar.Width() + 40, 0), 1, false},
        {"above the rows", CSize(0, -toolBar.Height() - 4), 2, true},
        {"below the rows", CSize(0, toolBar.Height() + 4), 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Floating the palette at the start of each round takes it out of the top side, so a row
        // made by the previous case is not counted again.
        MainFrame()->FloatControlBar(&Palette(), CPoint(400, 100));
        CRect place(toolBar);
        place.OffsetRect(c.shift);
        MainFrame()->DockControlBar(&Palette(), AFX_IDW_DOCKBAR_TOP, &place);
        const auto* top = static_cast<CDockBar*>(MainFrame()->GetControlBar(AFX_IDW_DOCKBAR_TOP));
        EXPECT_EQ(c.rows, top->GetRowCount());
        // Rows count from 0. Above the rows the palette is in row 0 and the tool bar moves to row
        // 1; below them it is in row 2 - 1 = 1; beside the tool bar both share row 1 - 1 = 0.
        EXPECT_EQ(c.paletteFirst ? 0 : c.rows - 1, top->GetRowOf(&Palette()));
        // The lower of the two bottom edges bounds the pane: in a shared row that is the taller
        // bar, in two rows the bar of the second row.
        EXPECT_EQ(std::max(InFrame(Palette().m_hWnd).bottom, InFrame(ToolBar().m_hWnd).bottom),
                  PaneRect().top);
        CRect palette;
        Palette().GetWindowRect(&palette);
        if (c.rows == 1)
            EXPECT_EQ(place.TopLeft(), palette.TopLeft());
    }
}

TEST_F(Docking, ABarDocksOnlyOnTheSidesItAllows) {
    const CRect before = InFrame(FormsBar().m_hWnd);
    // The forms bar does not allow the top side, so this request must leave it docked on the left.
    // The following request for the right side must succeed.
    MainFrame()->DockControlBar(&FormsBar(), AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), ::GetParent(FormsBar().m_hWnd));
    MainFrame()->DockControlBar(&FormsBar(), AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_RIGHT), ::GetParent(FormsBar().m_hWnd));
    CRect client;
    MainFrame()->GetClientRect(&client);
    EXPECT_EQ(client.right, InFrame(FormsBar().m_hWnd).right);
    EXPECT_EQ(0, PaneRect().left);
    // The room moves from one side to the other: the pane now starts at 0 and ends one old bar
    // width before the client's right edge.
    EXPECT_EQ(client.right - before.Width(), PaneRect().right);
}

TEST_F(Docking, AHiddenBarGivesItsRoomToThePane) {
    // The last argument, FALSE, asks for the change without delay, so the pane can be measured
    // straight after the call.
    MainFrame()->ShowControlBar(&ToolBar(), FALSE, FALSE);
    EXPECT_EQ(0, PaneRect().top);
    MainFrame()->ShowControlBar(&StatusBar(), FALSE, FALSE);
    CRect client;
    MainFrame()->GetClientRect(&client);
    EXPECT_EQ(client.bottom, PaneRect().bottom);
    MainFrame()->ShowControlBar(&ToolBar(), TRUE, FALSE);
    EXPECT_EQ(InFrame(ToolBar().m_hWnd).bottom, PaneRect().top);
}

namespace {
// Queues the moves of a drag to the point (screen coordinates) and its end, then presses the
// button on the bar's gripper, which runs the drag over the queued messages.
void DragByGripper(CControlBar& bar, CPoint to, UINT end = WM_LBUTTONUP) {
    CRect window;
    bar.GetWindowRect(&window);
    // A point 2 pixels in from the left edge and half way down lies on the gripper of a horizontal
    // bar. The hit test confirms it by answering HTCAPTION; a failed assertion leaves only this
    // helper, not the calling test.
    const CPoint grip(window.left + 2, window.top + window.Height() / 2);
    ASSERT_EQ(HTCAPTION, bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)));
    // Mouse moves and the button's release carry client coordinates, while the hit test and the
    // non-client press carry screen coordinates, so the target is converted and the grip is not.
    CPoint inBar = to;
    bar.ScreenToClient(&inBar);
    const LPARAM at = MAKELPARAM(inBar.x, inBar.y);
    // The messages must be queued before the press is sent: SendMessage does not return until the
    // drag has ended, and a drag with nothing queued would wait for real input.
    bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, at);
    if (end == WM_KEYDOWN)
        bar.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    else
        bar.PostMessage(end, 0, at);
    bar.SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(grip.x, grip.y));
}
} // namespace

TEST_F(Docking, ABarDraggedByItsGripperDocksOnTheSideItIsDroppedOnOrFloatsThere) {
    // A point on a button answers HTCLIENT, so pressing there works the button and does not start
    // a drag of the bar.
    CRect button;
    ToolBar().GetItemRect(0, &button);
    ToolBar().ClientToScreen(&button);
    EXPECT_EQ(HTCLIENT, ToolBar().SendMessage(WM_NCHITTEST, 0,
                                              MAKELPARAM(button.CenterPoint().x, button.CenterPoint().y)));

    CRect client;
    MainFrame()->GetClientRect(&client);
    MainFrame()->ClientToScreen(&client);
    // Ends with Esc after the move to the centre, so the bar has to be back on the top side
    // although the pointer had left it.
    DragByGripper(ToolBar(), client.CenterPoint(), WM_KEYDOWN);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), ::GetParent(ToolBar().m_hWnd)) << "Esc leaves the bar";

    DragByGripper(ToolBar(), client.CenterPoint());
    ASSERT_TRUE(ToolBar().IsFloating());
    // The tool bar was the only bar on the top side, so once it floats the pane reaches the
    // client's top edge.
    EXPECT_EQ(0, PaneRect().top);

    // A double click on the floating frame's caption docks it where it was.
    FloatingFrameOf(ToolBar())->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), ::GetParent(ToolBar().m_hWnd));

    // A drop 4 pixels inside the left edge, half way down, counts as the left side. There the bar
    // has to turn into a column, taller than it is wide.
    DragByGripper(ToolBar(), CPoint(client.left + 4, client.CenterPoint().y));
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), ::GetParent(ToolBar().m_hWnd));
    const CRect toolBar = InFrame(ToolBar().m_hWnd);
    EXPECT_GT(toolBar.Height(), toolBar.Width()) << "a column on the side";
    EXPECT_EQ(InFrame(DockBar(AFX_IDW_DOCKBAR_LEFT)).right, PaneRect().left);
}

using DialogBars = BarsTest;

TEST_F(DialogBars, CommandsGoToTheBarFirstThenAlongTheFramesRoute) {
    // Each click must leave exactly one entry: a command handled by the bar goes no further, and
    // one it does not handle reaches the main frame.
    const struct {
        UINT button;
        std::vector<std::string> log;
    } cases[] = {
        {IDC_BAR_OWN, {"forms bar"}},
        {ID_ROUTE_MAIN, {"main frame"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SampleLog().clear();
        ::SendMessageA(::GetDlgItem(FormsBar().m_hWnd, static_cast<int>(c.button)), BM_CLICK, 0, 0);
        EXPECT_EQ(c.log, SampleLog());
    }
    SampleLog().clear();
    // A zero lParam means the command names no control, as with a menu. It has to pass the bar and
    // the main frame and end at the application.
    FormsBar().SendMessage(WM_COMMAND, ID_ROUTE_APP, 0);
    EXPECT_EQ(std::vector<std::string>{"application"}, SampleLog()) << "a menu command of the bar";
}

TEST_F(DialogBars, IdleTimeDisablesOnlyButtonsThatNobodyHandles) {
    // Idle count 0 is the step in which the framework updates the state of command buttons, so one
    // call is enough to disable the button without a handler.
    app_->OnIdle(0);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(FormsBar().m_hWnd, IDC_BAR_OWN)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(FormsBar().m_hWnd, ID_ROUTE_MAIN)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(FormsBar().m_hWnd, IDC_BAR_UNHANDLED)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(FormsBar().m_hWnd, IDC_BAR_FORMS)));
}

TEST_F(DialogBars, KeysInTheBarReachTheFramesAcceleratorsBeforeTheBarsControls) {
    // The key is built by hand and addressed to a control inside the bar. A true result means it
    // was used up as an accelerator, so a message loop would not dispatch it to that control.
    MSG key{::GetDlgItem(FormsBar().m_hWnd, IDC_BAR_FORMS), WM_KEYDOWN, VK_F7, 0, 0, {0, 0}};
    EXPECT_TRUE(app_->PreTranslateMessage(&key));
    EXPECT_EQ(std::vector<std::string>{"main frame"}, SampleLog());
}
