// The design surface over a fixture form: the layout operations of the selection, snapping to the
// grid, keys, the tab order, test mode and the smallest editor window.
#include "DesignerFixture.h"

#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "FormEditorIds.h"
#include "PreferenceStore.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

using designertest::DesignerForm;

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace with CRect and not in the unnamed one below. Without it a failed comparison would
// print the raw bytes of the rectangle.
void PrintTo(const CRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

// The rectangle is given as left, top, width and height, while the expected results are CRects
// with right and bottom edges: B, {100, 50, 60, 30}, is CRect(100, 50, 160, 80).
struct Placed {
    const char* caption;
    itemlayout::Rect rect;
};

// Three widgets, selected in this order: the last one is the reference.
constexpr Placed kThree[] = {
    {"A", {10, 10, 40, 20}},
    {"B", {100, 50, 60, 30}},
    {"C", {50, 200, 80, 40}},
};

// One row of the table: an operation and where it leaves A, B and C, in the order of kThree and
// not in the order of their positions.
struct Layout {
    const char* what;
    // The member functions in the table convert to this type because std::function calls them on
    // the selection passed as its argument.
    std::function<void(CWidgetSelection&)> run;
    CRect expected[3];
};

// C, the reference, keeps its place in every row but the two centrings and the spacing across.
// Align right, for example, takes C's right edge of 130, so A, 40 wide, starts at 90 and B, 60
// wide, at 70.
const Layout kLayouts[] = {
    {"align left",
     &CWidgetSelection::AlignLeft,
     {CRect(50, 10, 90, 30), CRect(50, 50, 110, 80), CRect(50, 200, 130, 240)}},
    {"align top",
     &CWidgetSelection::AlignTop,
     {CRect(10, 200, 50, 220), CRect(100, 200, 160, 230), CRect(50, 200, 130, 240)}},
    {"align right",
     &CWidgetSelection::AlignRight,
     {CRect(90, 10, 130, 30), CRect(70, 50, 130, 80), CRect(50, 200, 130, 240)}},
    {"align bottom",
     &CWidgetSelection::AlignBottom,
     {CRect(10, 220, 50, 240), CRect(100, 210, 160, 240), CRect(50, 200, 130, 240)}},
    {"same size",
     &CWidgetSelection::MakeSameSize,
     {CRect(10, 10, 90, 50), CRect(100, 50, 180, 90), CRect(50, 200, 130, 240)}},
    {"same width",
     &CWidgetSelection::MakeSameWidth,
     {CRect(10, 10, 90, 30), CRect(100, 50, 180, 80), CRect(50, 200, 130, 240)}},
    {"same height",
     &CWidgetSelection::MakeSameHeight,
     {CRect(10, 10, 50, 50), CRect(100, 50, 160, 90), CRect(50, 200, 130, 240)}},
    // The block from top 10 to bottom 240 on a surface 560 high moves by (560 + 10 - 240) / 2 - 10.
    {"centre vertically",
     &CWidgetSelection::CenterVertically,
     {CRect(10, 165, 50, 185), CRect(100, 205, 160, 235), CRect(50, 355, 130, 395)}},
    // From left 10 to right 160 on 760 wide: (760 + 10 - 160) / 2 - 10.
    {"centre horizontally",
     &CWidgetSelection::CenterHorizontally,
     {CRect(305, 10, 345, 30), CRect(395, 50, 455, 80), CRect(345, 200, 425, 240)}},
    // Heights 20, 30, 40 in a block 230 high: gap 70, the middle one stacked up from the lowest.
    {"space down",
     &CWidgetSelection::SpaceEvenlyDown,
     {CRect(10, 10, 50, 30), CRect(100, 100, 160, 130), CRect(50, 200, 130, 240)}},
    // Widths 40, 60, 80 in a block 150 wide: the gap is (150 - 180) / 2 = -15, so C, the middle one
    // from the left, goes to 100 - (80 - 15).
    {"space across",
     &CWidgetSelection::SpaceEvenlyAcross,
     {CRect(10, 10, 50, 30), CRect(100, 50, 160, 80), CRect(35, 200, 115, 240)}},
};

// A test places its widgets first and calls Surface() afterwards if it needs windows. The layout
// tests do without it and work on the fixture's own window through a CWidgetSelection of their
// own.
class FormSurfaceTest : public ::testing::Test {
protected:
    // The tests expect exact pixels, such as a left edge of 101 after one key, so alignment starts
    // switched off. The resize test switches it on for itself.
    FormSurfaceTest() {
        preferences.m_bAlignToGrid = 0;
        preferences.m_bShowGrid = 0;
    }
    // The window is destroyed while the panel is still a whole object. Left to the base destructor
    // of CWnd, it would go when the overrides of the derived class no longer apply.
    ~FormSurfaceTest() override {
        if (surface && surface->GetSafeHwnd())
            surface->DestroyWindow();
    }
    // The result is in the order of kThree, which lets the tests use one index for a widget, its
    // caption and its expected rectangle. Nothing is selected yet.
    std::vector<CZVUsedWidget*> PlaceThree() {
        std::vector<CZVUsedWidget*> widgets;
        for (const Placed& placed : kThree)
            widgets.push_back(form.Place(zvkind::Checkbox, placed.rect, placed.caption));
        return widgets;
    }
    // A surface of the form in the fixture's window, with the widgets' windows in it.
    CFormPanelWnd& Surface() {
        // The panel is made at the first call and reused after it. CreateChildWindows runs just
        // that once, so widgets have to be placed before the first call to get their windows from
        // it.
        if (!surface) {
            surface = std::make_unique<CFormPanelWnd>(nullptr, nullptr, &form.Form());
            EXPECT_TRUE(surface->CreateSurface(form.Surface()));
            // At this size the point (700, 500), which the tab order test clicks, lies on the
            // surface and beside the three widgets.
            surface->MoveWindow(0, 0, 760, 560);
            form.Form().CreateChildWindows(surface->GetSafeHwnd());
        }
        return *surface;
    }
    // The text is copied into a std::string within the same statement, so the result does not
    // depend on how long the string returned by GetCaptionText lives.
    static std::vector<std::string> Captions(const std::vector<CZVUsedWidget*>& widgets) {
        std::vector<std::string> captions;
        for (CZVUsedWidget* widget : widgets)
            captions.push_back(static_cast<const char*>(widget->GetCaptionText()));
        return captions;
    }

    // Members are destroyed in reverse order: the panel goes before the form it was built on, and
    // the preferences outlast both.
    PreferenceStore preferences;
    DesignerForm form;
    std::unique_ptr<CFormPanelWnd> surface;
};

// Each operation starts from three newly placed widgets, which are removed again at the end of the
// round, so no row of the table depends on the one before it.
TEST_F(FormSurfaceTest, LayoutOperationsFollowTheMostRecentlyAddedWidget) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.what);
        std::vector<CZVUsedWidget*> widgets = PlaceThree();
        CWidgetSelection selection(nullptr, &form.Form(), form.Surface());
        // The order of adding makes C the reference; adding A last would change most of the
        // expected rectangles.
        for (CZVUsedWidget* widget : widgets)
            selection.Add(widget, false, false);

        layout.run(selection);

        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(layout.expected[i], widgets[i]->GetRect()) << kThree[i].caption;
        // The selection lets go of the widgets before the form removes them, so it holds no
        // pointer to a widget that has left the form.
        selection.RemoveAll(false);
        for (CZVUsedWidget* widget : widgets)
            form.Form().RemoveUsedWidget(widget);
    }
}

// Select All keeps what is selected and adds the other widgets in their order, so the last child
// leads the layout commands that follow; the frames are drawn over the widgets as they stand.
TEST_F(FormSurfaceTest, SelectAllAddsTheOtherWidgetsAndTheLastChildLeadsTheLayout) {
    std::vector<CZVUsedWidget*> widgets = PlaceThree();
    CFormPanelWnd& panel = Surface();
    // B is selected beforehand, so the order of selection becomes B, A, C. That separates "the
    // last child leads" from "the widget selected first leads".
    panel.GetSelection()->Add(widgets[1], true, false);

    panel.SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    ASSERT_EQ(3, panel.GetSelection()->GetCount());
    // GetFirstWidget gives the widget added most recently, the one that leads, and not the one
    // selected first.
    EXPECT_EQ(widgets[2], panel.GetSelection()->GetFirstWidget());
    panel.SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    EXPECT_EQ(3, panel.GetSelection()->GetCount()) << "a second Select All adds nothing";

    // The value tells which widget led: 50 is C's left edge, whereas A would have given 10 and B
    // 100.
    panel.SendMessage(WM_COMMAND, ID_ALIGN_LEFT, 0);
    for (std::size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(50, widgets[i]->GetRect().left) << kThree[i].caption;
}

// Aligning needs a reference and at least one other widget, and spacing needs one between two
// outer ones. The test therefore runs each operation with one widget too few: AlignLeft with one,
// SpaceEvenlyDown with two.
TEST_F(FormSurfaceTest, BelowTheirMinimumSelectionLayoutOperationsChangeNothing) {
    std::vector<CZVUsedWidget*> widgets = PlaceThree();
    CWidgetSelection selection(nullptr, &form.Form(), form.Surface());
    selection.Add(widgets[0], false, false);
    selection.AlignLeft();
    selection.Add(widgets[1], false, false);
    selection.SpaceEvenlyDown();
    // These are the rectangles of A and B as kThree places them.
    EXPECT_EQ(CRect(10, 10, 50, 30), widgets[0]->GetRect());
    EXPECT_EQ(CRect(100, 50, 160, 80), widgets[1]->GetRect());
}

// Sizing snaps the edges being dragged, moving snaps the top left corner and keeps the size, and
// the bounds win over the grid where the two disagree.
TEST_F(FormSurfaceTest, AResizeSnapsToTheGridAndNoRectangleLeavesTheForm) {
    preferences.m_bAlignToGrid = 1;
    preferences.m_nGridWidth = 8;
    preferences.m_nGridHeight = 8;
    const CRect bounds(0, 0, 300, 200);
    // The bounds are passed by address and declared before the tracker, so they outlive it.
    CMyRectTracker tracker(CRect(10, 10, 20, 20), &bounds);
    struct Case {
        const char* what;
        int handle;
        CRect rect;
        CRect expected;
    };
    // Snapping goes down to a multiple of 8: the corner (37, 45) becomes (32, 40), while the left
    // and top edges stay at 10 although that is off the grid. The move to (13, 21) becomes (8, 16)
    // and stays 30 by 20. Past the bottom of 200 the lower edge stops at 199, so a widget 40 high
    // starts at 159, which is no multiple of 8.
    const Case cases[] = {
        {"bottom-right handle", CRectTracker::hitBottomRight, CRect(10, 10, 37, 45), CRect(10, 10, 32, 40)},
        {"a move keeps the size", CRectTracker::hitMiddle, CRect(13, 21, 43, 41), CRect(8, 16, 38, 36)},
        {"past the left edge", CRectTracker::hitMiddle, CRect(-20, 16, 20, 32), CRect(0, 16, 40, 32)},
        {"past the bottom", CRectTracker::hitMiddle, CRect(8, 190, 48, 230), CRect(8, 159, 48, 199)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRect rect = c.rect;
        tracker.AdjustRect(c.handle, &rect);
        EXPECT_EQ(c.expected, rect);
    }
}

// The tab order exists twice, as the form's list of widgets and as the order of the items under
// Children. Both have to change together, or the saved form would differ from the one on the
// screen.
TEST_F(FormSurfaceTest, ClickingCThenAThenBMakesThatTheTabOrderOfItemsAndWidgets) {
    PlaceThree();
    CFormPanelWnd& panel = Surface();
    stobject* children = PropertyServer::GetProp(form.Form().GetNode(), zvid::Children);
    // Counted before the clicks, to show at the end that reordering neither loses nor doubles an
    // item.
    const int before = zvf_get_children_count(children);
    panel.ToggleTabOrderMode();
    ASSERT_TRUE(panel.IsTabOrderMode());

    // The points lie within C, A and B in turn, and each click gives its widget the next place in
    // the order.
    for (CPoint click : {CPoint(60, 210), CPoint(15, 15), CPoint(110, 60)})
        panel.AssignTabPosition(click);

    EXPECT_EQ((std::vector<std::string>{"C", "A", "B"}), Captions(form.Form().GetChildren()));
    std::vector<std::string> itemOrder;
    // A position of 0 ends the walk. Each item is traced back to its widget for the caption, so
    // this also needs every child item to have a widget.
    for (int pos = zvf_get_first_prop_position(children); pos;
         pos = zvf_get_next_prop_position(children, pos))
        itemOrder.push_back(static_cast<const char*>(
            form.Form().FindChildByItem(zvf_item_by_position(children, pos))->GetCaptionText()));
    EXPECT_EQ((std::vector<std::string>{"C", "A", "B"}), itemOrder);
    EXPECT_EQ(before, zvf_get_children_count(children));
    panel.AssignTabPosition(CPoint(700, 500));
    EXPECT_FALSE(panel.IsTabOrderMode()) << "a click beside every widget leaves the mode";
}

// The cases build on one another: each expected rectangle starts from the one before it, the first
// from B at (100, 50, 160, 80). A case put in the middle shifts those after it.
TEST_F(FormSurfaceTest, KeysMoveAndSizeTheSelection) {
    std::vector<CZVUsedWidget*> widgets = PlaceThree();
    CFormPanelWnd& panel = Surface();
    panel.GetSelection()->Add(widgets[1], true, false);
    struct Case {
        const char* what;
        UINT key;
        bool shift;
        CRect expected;
    };
    // One key changes an edge by one pixel. Page Up moves diagonally, right and up, and plus
    // pushes the four edges outwards, so (102, 49, 162, 79) becomes (101, 48, 163, 80). With Shift
    // just the top and bottom edges move, here to 47 and 81.
    const Case cases[] = {
        {"right", VK_RIGHT, false, CRect(101, 50, 161, 80)},
        {"page up", VK_PRIOR, false, CRect(102, 49, 162, 79)},
        {"plus grows on every side", VK_ADD, false, CRect(101, 48, 163, 80)},
        {"plus with shift leaves the width", VK_ADD, true, CRect(101, 47, 163, 81)},
        {"minus", VK_SUBTRACT, false, CRect(102, 48, 162, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A sent WM_KEYDOWN does not change the thread's keyboard state, so Shift is set there by
        // hand. The whole table is read first to leave the other keys as they are.
        BYTE keys[256];
        ::GetKeyboardState(keys);
        // The high bit of a key's byte means that it is held down.
        keys[VK_SHIFT] = c.shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        panel.SendMessage(WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(c.expected, widgets[1]->GetRect());
    }
    BYTE keys[256];
    ::GetKeyboardState(keys);
    // Shift is left released for the Tab keys below and for later tests on this thread, whatever
    // case the table ends with.
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    // The selection goes from B to C and then round to A, following the order in which the widgets
    // were placed.
    panel.SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(widgets[2], panel.GetSelection()->GetFirstWidget()) << "Tab selects the next child";
    panel.SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(widgets[0], panel.GetSelection()->GetFirstWidget()) << "and wraps";
}

// The window procedure of the check box shows who has the mouse: the designer's is replaced on
// entering test mode and has to be the same one again after leaving it.
TEST_F(FormSurfaceTest, TestModeLetsTheControlsWorkAndGivesTheDesignerTheMouseBack) {
    std::vector<CZVUsedWidget*> widgets = PlaceThree();
    CFormPanelWnd& panel = Surface();
    // Locked, the form takes a click as a selection without tracking the mouse.
    form.Form().SetLocked(TRUE);
    HWND check = widgets[0]->GetWindow();
    ASSERT_NE(nullptr, check);
    // Read before the first switch, as the value to compare with in both directions.
    const LONG_PTR designer = ::GetWindowLongPtrA(check, GWLP_WNDPROC);
    ::SendMessageA(check, BM_CLICK, 0, 0);
    // BM_CLICK makes the button receive a button down and a button up, which pass through the
    // designer's procedure first. There they select the widget and do not reach the check box as a
    // click.
    EXPECT_EQ(BST_UNCHECKED, ::SendMessageA(check, BM_GETCHECK, 0, 0)) << "the designer has the mouse";
    EXPECT_EQ(widgets[0], panel.GetSelection()->GetFirstWidget());

    panel.ToggleTestMode();
    // Entering test mode drops the selection that the click above made.
    EXPECT_TRUE(panel.GetSelection()->IsEmpty());
    EXPECT_NE(designer, ::GetWindowLongPtrA(check, GWLP_WNDPROC));
    ::SendMessageA(check, BM_CLICK, 0, 0);
    EXPECT_EQ(BST_CHECKED, ::SendMessageA(check, BM_GETCHECK, 0, 0)) << "the check box works as at run time";

    panel.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(panel.IsTestMode());
    EXPECT_EQ(designer, ::GetWindowLongPtrA(check, GWLP_WNDPROC));
}

// Rectangles that no window takes, as a file written before such sizes were refused holds them, or
// a block that another program put on the clipboard.
TEST_F(FormSurfaceTest, AWidgetStoredPastWhatAWindowTakesIsHeldAsItsWindowHoldsIt) {
    // The stored rectangle has a width and height, the held one right and bottom edges. Positions
    // are limited to -32768 through 32767 and sizes to 32767, so "Wide" at left 10 ends at 10 +
    // 32767 and "Far" keeps its size of 40 by 20 at the limited corner.
    const struct {
        const char* caption;
        itemlayout::Rect stored;
        CRect held;
    } stored[] = {
        {"Wide", {10, 10, INT_MAX, 24}, CRect(10, 10, 10 + 32767, 34)},
        {"Tall", {300, 50, 60, INT_MAX}, CRect(300, 50, 360, 50 + 32767)},
        {"Far", {INT_MAX, INT_MIN, 40, 20}, CRect(32767, -32768, 32767 + 40, -32768 + 20)},
    };
    std::vector<CZVUsedWidget*> widgets;
    for (const auto& widget : stored)
        widgets.push_back(form.Place(zvkind::Checkbox, widget.stored, widget.caption));
    CFormPanelWnd& panel = Surface();
    for (size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(stored[i].caption);
        EXPECT_EQ(stored[i].held, widgets[i]->GetRect());
        CRect window;
        ::GetWindowRect(widgets[i]->GetWindow(), &window);
        // GetWindowRect gives screen coordinates, which have to become the panel's client
        // coordinates before they compare with the widget's.
        panel.ScreenToClient(&window);
        EXPECT_EQ(stored[i].held, window) << "the widget is where its window is";
        // The limits apply to the rectangle in memory; the Size property still reads INT_MAX for
        // "Wide".
        EXPECT_EQ(stored[i].stored.width, widgets[i]->GetPropInt2(zvid::Size, zvid::Width))
            << "the file keeps its values until the widget is moved or sized";
    }
    // (40, 20) lies in "Wide" and left of "Tall", which begins at 300; (320, 100) lies in "Tall"
    // and below "Wide", which ends at 34. Each point therefore has one possible widget.
    const struct {
        CPoint at;
        CZVUsedWidget* selects;
    } clicks[] = {{CPoint(40, 20), widgets[0]}, {CPoint(320, 100), widgets[1]}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(static_cast<const char*>(click.selects->GetCaptionText()));
        const LPARAM at = MAKELPARAM(click.at.x, click.at.y);
        // The button up is queued before the button down is sent, because pressing on a widget can
        // start a loop that tracks the mouse until the button is released. Without it the
        // SendMessage below might not return.
        panel.PostMessage(WM_LBUTTONUP, 0, at);
        panel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        ASSERT_EQ(1, panel.GetSelection()->GetCount()) << "a click on the widget selects it";
        EXPECT_EQ(click.selects, panel.GetSelection()->GetFirstWidget());
    }
}

// The two limits come from different widgets: B reaches furthest right, to 160, and C furthest
// down, to 240. The editor has no window here, so the size has to come from the form alone.
TEST_F(FormSurfaceTest, TheEditorWindowIsNeverSmallerThanItsLowestAndRightMostChild) {
    PlaceThree();
    CFormEditWnd editor(nullptr, &form.Form());
    // The one frame width is counted twice on both axes, and the caption is added to the height.
    const int frame = ::GetSystemMetrics(SM_CXDLGFRAME);
    const CSize minimum = editor.MinimumTrackSize();
    EXPECT_EQ(160 + 2 * frame + 1, minimum.cx);
    EXPECT_EQ(240 + ::GetSystemMetrics(SM_CYCAPTION) + 2 * frame + 1, minimum.cy);
}

} // namespace
