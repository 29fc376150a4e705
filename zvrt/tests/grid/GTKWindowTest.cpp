/*
 * Drives a real grid window through its GTKM_ messages and mouse messages, and checks the pane
 * sizes, rectangles and return values that come back. The sharing-out of pane sizes is tested
 * first on plain vectors; the window tests then each start from a fresh grid with one column and
 * one row. Unless a test changes them, the expected pixels follow from margins of 2, gaps of 5 and
 * a drag bar 3 thick. The last test fills a grid from a stored item tree and reads the tree's
 * cells back.
 */
#include "GTKWindow.h"

#include "BankModel.h"
#include "FormLayout.h"
#include "GTKGridItems.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One input for GTKDistributePanes. The two expected lists are kept apart because a pane squeezed
// to 0 pixels keeps its request; the only request that is rewritten is one below the pane's own
// minimum.
struct PaneCase {
    const char* name;
    // The third value of each pane starts at -1, which no case expects, so a pane the function
    // skipped would fail the comparison.
    std::vector<GTKPane> panes;
    int length;
    std::vector<int> actual;
    std::vector<int> requested;
};

// A grid window 200 x 100 pixels (content 196 x 96 with the default margins) in a window of its own.
class Grid {
public:
    Grid() {
        // Runs once per fixture in the same process, so registering must also succeed when the
        // class is already there.
        EXPECT_TRUE(GTKRegisterWindowClass(GetModuleHandleA(nullptr)));
        parent_ =
            CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        window_ = CreateWindowExA(0, kGTKWindowClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, parent_,
                                  nullptr, nullptr, nullptr);
    }
    // Destroying the parent also destroys the grid and the windows created inside it, which is why
    // no test destroys its child windows itself.
    ~Grid() { DestroyWindow(parent_); }
    // A copy would destroy the same parent window a second time.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    HWND Window() const { return window_; }
    // What wParam and data mean depends on the message: wParam is an index, or the window for
    // GTKM_SETCELL, and data points to a pane or a cell. For the gap and margin messages data is
    // no pointer at all but the number itself, cast.
    LRESULT Send(UINT message, WPARAM wParam, const void* data) {
        return SendMessageA(window_, message, wParam, reinterpret_cast<LPARAM>(data));
    }
    // The removal messages take their index in lParam, while the insert, get and set messages take
    // it in wParam. The signed type lets a test pass -1.
    LRESULT Remove(UINT message, LPARAM index) { return SendMessageA(window_, message, 0, index); }
    // Makes the columns (or rows) the given panes.
    void SetPanes(bool columns, const std::vector<GTKPane>& panes) {
        // Needs at least one entry in panes and a grid that still has a single pane in this
        // direction: the first entry overwrites pane 0 and the rest are appended, so further panes
        // already there would stay between them.
        Send(columns ? GTKM_SETCOLUMN : GTKM_SETROW, 0, &panes[0]);
        for (size_t i = 1; i < panes.size(); ++i)
            Send(columns ? GTKM_APPENDCOLUMN : GTKM_APPENDROW, 0, &panes[i]);
    }
    GTKPane Column(int index) {
        GTKPane pane{};
        EXPECT_EQ(1, Send(GTKM_GETCOLUMN, index, &pane));
        return pane;
    }
    // The window is created hidden and 1 x 1, so a rectangle read later can only match if the grid
    // placed the window.
    HWND AddChild(int column, int row) {
        HWND child =
            CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, window_, nullptr, nullptr, nullptr);
        GTKCell cell{column, row};
        EXPECT_EQ(0, Send(GTKM_SETCELL, reinterpret_cast<WPARAM>(child), &cell));
        return child;
    }
    RECT Placed(HWND child) const {
        RECT rect{};
        GetWindowRect(child, &rect);
        // Two points convert both corners from screen coordinates to the grid's client
        // coordinates, the ones the expected rectangles use.
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    void Mouse(UINT message, int x, int y) { SendMessageA(window_, message, 0, MAKELPARAM(x, y)); }

private:
    HWND parent_;
    HWND window_;
};

void ExpectRect(const RECT& expected, const RECT& actual) {
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.right, actual.right);
    EXPECT_EQ(expected.bottom, actual.bottom);
}

} // namespace

TEST(GTKPaneRule, KeepsRequestedSizesWhileThereIsRoomAndCollapsesWhatNoLongerFits) {
    // In the fourth case 100 - 80 - 5 leaves 15, less than the second pane's minimum of 30, so the
    // first pane takes the 15 and becomes 95 while the others get 0. In the fifth, 100 - 50 - 5 -
    // 40 leaves 5, which the next gap uses up.
    const PaneCase cases[] = {
        {"the last pane takes the rest", {{3, 50, -1}, {3, 20, -1}}, 196, {50, 141}, {50, 20}},
        {"a pane wider than the room", {{3, 300, -1}, {3, 20, -1}}, 196, {191, 0}, {300, 20}},
        {"a request below the minimum is stored as 0", {{10, 5, -1}, {3, 20, -1}}, 100, {0, 95}, {0, 20}},
        {"a pane without room for its minimum gives it to the one before",
         {{3, 80, -1}, {30, 40, -1}, {3, 20, -1}},
         100,
         {95, 0, 0},
         {80, 40, 20}},
        {"a remainder no wider than a gap leaves the last pane nothing",
         {{3, 50, -1}, {10, 40, -1}, {3, 20, -1}},
         100,
         {50, 40, 0},
         {50, 40, 20}},
        {"a negative length counts as 0", {{3, 50, -1}, {3, 20, -1}}, -10, {0, 0}, {50, 20}},
        {"a single pane takes the whole length", {{3, 20, -1}}, 77, {77}, {20}},
    };
    for (const PaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the function writes its results into the panes and the cases are const.
        std::vector<GTKPane> panes = c.panes;
        GTKDistributePanes(panes, c.length, 5);
        for (size_t i = 0; i < panes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.actual[i], panes[i].actualSize);
            EXPECT_EQ(c.requested[i], panes[i].size);
        }
    }
}

TEST(GTKWindow, ANewGridHasOneColumnAndOneRowAndGrowsByInsertion) {
    Grid grid;
    EXPECT_TRUE(GTKRegisterWindowClass(GetModuleHandleA(nullptr))) << "a second registration is no failure";
    EXPECT_EQ(1, grid.Send(GTKM_GETCOLUMNCOUNT, 0, nullptr));
    EXPECT_EQ(1, grid.Send(GTKM_GETROWCOUNT, 0, nullptr));
    GTKPane first = grid.Column(0);
    EXPECT_EQ(3, first.minSize);
    EXPECT_EQ(20, first.size);

    GTKPane pane{4, 30, -1};
    // Appending answers the new count, here 2, whereas inserting answers just 1 or 0.
    EXPECT_EQ(2, grid.Send(GTKM_APPENDCOLUMN, 0, &pane));
    EXPECT_EQ(1, grid.Send(GTKM_INSERTCOLUMN, 2, &pane)) << "the count itself appends";
    EXPECT_EQ(0, grid.Send(GTKM_INSERTCOLUMN, 4, &pane)) << "beyond the count";
    EXPECT_EQ(0, grid.Send(GTKM_INSERTROW, 2, &pane));
    EXPECT_EQ(3, grid.Send(GTKM_GETCOLUMNCOUNT, 0, nullptr));
    // Reading and setting stop one short of inserting: with three columns index 3 is refused here,
    // though an insertion would accept it.
    EXPECT_EQ(0, grid.Send(GTKM_GETCOLUMN, 3, &pane));
    EXPECT_EQ(0, grid.Send(GTKM_GETCOLUMN, 0, nullptr));
    EXPECT_EQ(0, grid.Send(GTKM_SETROW, 1, &pane));
}

TEST(GTKWindow, CellsKeepTheirWindowsAcrossInsertionAndRefuseASecondOne) {
    Grid grid;
    HWND child = grid.AddChild(0, 0);
    HWND other =
        CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, grid.Window(), nullptr, nullptr, nullptr);
    GTKCell cell{0, 0};
    // An occupied cell keeps its window and answers with it, so a non-zero result means nothing
    // was placed. Zero alone does not prove success, since a cell outside the grid answers 0 too.
    EXPECT_EQ(child, reinterpret_cast<HWND>(grid.Send(GTKM_SETCELL, reinterpret_cast<WPARAM>(other), &cell)));

    GTKPane pane{3, 20, -1};
    // Inserting at 0 in both directions pushes the occupied cell from (0, 0) to (1, 1).
    grid.Send(GTKM_INSERTCOLUMN, 0, &pane);
    grid.Send(GTKM_INSERTROW, 0, &pane);
    EXPECT_EQ(0, grid.Send(GTKM_CLEARCELL, 0, &cell)) << "the new column and row start empty";
    GTKCell moved{1, 1};
    EXPECT_EQ(child, reinterpret_cast<HWND>(grid.Send(GTKM_CLEARCELL, 0, &moved)));
    EXPECT_EQ(0, grid.Send(GTKM_CLEARCELL, 0, &moved));
    GTKCell outside{2, 0};
    EXPECT_EQ(0, grid.Send(GTKM_SETCELL, reinterpret_cast<WPARAM>(other), &outside));
    EXPECT_EQ(0, grid.Send(GTKM_CLEARCELL, 0, &outside));
}

TEST(GTKWindow, RemovalIsRefusedForTheOnlyPaneAndForAPaneThatHoldsAWindow) {
    Grid grid;
    EXPECT_EQ(0, grid.Remove(GTKM_REMOVECOLUMN, 0));
    EXPECT_EQ(0, grid.Remove(GTKM_REMOVEROW, 0));
    grid.SetPanes(true, {{3, 20, -1}, {3, 30, -1}, {3, 40, -1}});
    grid.SetPanes(false, {{3, 20, -1}, {3, 20, -1}});
    HWND inLastRow = grid.AddChild(2, 1);
    HWND inFirstRow = grid.AddChild(1, 0);
    EXPECT_EQ(0, grid.Remove(GTKM_REMOVECOLUMN, 2)) << "a window in the last row is kept too";
    EXPECT_EQ(0, grid.Remove(GTKM_REMOVECOLUMN, 1));
    EXPECT_EQ(0, grid.Remove(GTKM_REMOVECOLUMN, 3));
    EXPECT_EQ(0, grid.Remove(GTKM_REMOVECOLUMN, -1));
    EXPECT_EQ(0, grid.Remove(GTKM_REMOVEROW, 1));

    // Column 0 holds no window and may go. The columns behind it move down together with their
    // windows: cell (1, 0) becomes (0, 0) and cell (2, 1) becomes (1, 1).
    EXPECT_EQ(1, grid.Remove(GTKM_REMOVECOLUMN, 0));
    EXPECT_EQ(2, grid.Send(GTKM_GETCOLUMNCOUNT, 0, nullptr));
    EXPECT_EQ(30, grid.Column(0).size);
    GTKCell first{0, 0}, last{1, 1};
    EXPECT_EQ(inFirstRow, reinterpret_cast<HWND>(grid.Send(GTKM_CLEARCELL, 0, &first)));
    EXPECT_EQ(inLastRow, reinterpret_cast<HWND>(grid.Send(GTKM_CLEARCELL, 0, &last)));
    // Works only because the two cells were cleared just above; until then row 0 held a window.
    EXPECT_EQ(1, grid.Remove(GTKM_REMOVEROW, 0));
    EXPECT_EQ(1, grid.Send(GTKM_GETROWCOUNT, 0, nullptr));
}

TEST(GTKWindow, TheLayoutPlacesEachWindowInItsCellWithinTheMargins) {
    Grid grid;
    grid.SetPanes(true, {{3, 50, -1}, {3, 20, -1}});
    grid.SetPanes(false, {{3, 30, -1}, {3, 20, -1}});
    HWND topLeft = grid.AddChild(0, 0);
    HWND bottomRight = grid.AddChild(1, 1);
    // The first column runs from the margin 2 to 2 + 50, the second from 52 + 5 to 200 - 2. The
    // rows follow the same sum with 30: 2 to 32, then 37 to 100 - 2.
    ExpectRect({2, 2, 52, 32}, grid.Placed(topLeft));
    ExpectRect({57, 37, 198, 98}, grid.Placed(bottomRight));

    GTKPane wide{3, 300, -1};
    grid.Send(GTKM_SETCOLUMN, 0, &wide);
    // The request of 300 is cut to 196 - 5 = 191, so the right edge is 2 + 191 and column 1 is
    // left with nothing.
    ExpectRect({2, 2, 193, 32}, grid.Placed(topLeft));
    EXPECT_EQ(0, grid.Column(1).actualSize);

    grid.Send(GTKM_SETCOLUMNGAP, 0, reinterpret_cast<const void*>(10));
    grid.Send(GTKM_SETHMARGIN, 0, reinterpret_cast<const void*>(4));
    EXPECT_EQ(182, grid.Column(0).actualSize) << "192 of content less one gap";
}

TEST(GTKWindow, ACellFrameIsSunkenWithItsLinesInsideTheRectangle) {
    Grid grid;
    BITMAPINFO info{};
    // With 32 bits per pixel the system colours are stored without rounding, so GetPixel can be
    // compared with GetSysColor directly.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 20, -20, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, bitmap);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 20, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    CGTKWindow::FromWindow(grid.Window())->DrawCellFrame(dc, 3, RECT{2, 3, 12, 15});
    // The rectangle covers x 2 to 11 and y 3 to 14, where the outer lines lie; the inner lines lie
    // one pixel further in, at x 3 and 10 and y 4 and 13.
    struct {
        int x, y, colour;
    } pixels[] = {{2, 3, COLOR_BTNSHADOW},      {2, 10, COLOR_BTNSHADOW},  {11, 3, COLOR_BTNHIGHLIGHT},
                  {11, 14, COLOR_BTNHIGHLIGHT}, {3, 4, COLOR_WINDOWFRAME}, {3, 12, COLOR_WINDOWFRAME},
                  {10, 4, COLOR_BTNFACE},       {10, 13, COLOR_BTNFACE}};
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(GetSysColor(p.colour), GetPixel(dc, p.x, p.y));
    }
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 12, 15)) << "nothing on the rectangle's right or bottom edge";
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 5, 8)) << "the inside is left alone";
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(GTKWindow, TheCursorShowsWhichLinesThePointerIsOn) {
    Grid grid;
    grid.SetPanes(true, {{3, 50, -1}, {3, 20, -1}});
    grid.SetPanes(false, {{3, 30, -1}, {3, 20, -1}});
    // Column 0 ends at 50 and row 0 at 30, each followed by a gap of 5.
    struct {
        int x, y;
        const char* cursor;
    } cases[] = {{52, 10, IDC_SIZEWE}, {10, 32, IDC_SIZENS}, {52, 32, IDC_SIZEALL}, {54, 34, IDC_SIZEALL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Reset for each case, so that the cursor found afterwards was set by this move and not
        // left over from the one before.
        SetCursor(nullptr);
        grid.Mouse(WM_MOUSEMOVE, c.x, c.y);
        EXPECT_EQ(LoadCursorA(nullptr, c.cursor), GetCursor());
    }
    SetCursor(nullptr);
    // The case at x 54 still hit the line; 55 is 50 + 5, the first position after it.
    grid.Mouse(WM_MOUSEMOVE, 55, 10);
    EXPECT_EQ(nullptr, GetCursor()) << "past the gap the cursor is left alone";
}

TEST(GTKWindow, DraggingAColumnLineResizesTheColumnAndBelowItsMinimumCollapsesIt) {
    Grid grid;
    grid.SetPanes(true, {{30, 50, -1}, {3, 20, -1}});
    HWND child = grid.AddChild(1, 0);

    grid.Mouse(WM_LBUTTONDOWN, 52, 10);
    EXPECT_EQ(grid.Window(), GetCapture());
    grid.Mouse(WM_MOUSEMOVE, 101, 10);
    grid.Mouse(WM_LBUTTONUP, 101, 10);
    EXPECT_EQ(nullptr, GetCapture());
    // The bar's left edge is the pointer less half its thickness of 3: 100, less the margin.
    EXPECT_EQ(98, grid.Column(0).size);
    // The neighbour starts at margin, new width and gap: 2 + 98 + 5.
    ExpectRect({105, 2, 198, 98}, grid.Placed(child));

    // The line now begins at 98, so 100 is on it. Dropping at 20 gives 20 - 1 - 2 = 17, below the
    // minimum of 30, so 0 is stored and the neighbour moves to 2 + 0 + 5.
    grid.Mouse(WM_LBUTTONDOWN, 100, 10);
    grid.Mouse(WM_MOUSEMOVE, 20, 10);
    grid.Mouse(WM_LBUTTONUP, 20, 10);
    EXPECT_EQ(0, grid.Column(0).size);
    EXPECT_EQ(0, grid.Column(0).actualSize);
    ExpectRect({7, 2, 198, 98}, grid.Placed(child));
}

TEST(GTKWindow, DraggingWhereTwoLinesCrossResizesTheColumnAndTheRow) {
    Grid grid;
    grid.SetPanes(true, {{3, 50, -1}, {3, 20, -1}});
    grid.SetPanes(false, {{3, 30, -1}, {3, 20, -1}});
    HWND child = grid.AddChild(1, 1);

    // A press on both lines starts both drags at once. The drop gives 81 - 1 - 2 = 78 and 61 - 1 -
    // 2 = 58, and the child starts one margin and one gap further on, at 85 and 65.
    grid.Mouse(WM_LBUTTONDOWN, 52, 32);
    grid.Mouse(WM_MOUSEMOVE, 81, 61);
    grid.Mouse(WM_LBUTTONUP, 81, 61);
    EXPECT_EQ(78, grid.Column(0).size);
    GTKPane row{};
    grid.Send(GTKM_GETROW, 0, &row);
    EXPECT_EQ(58, row.size);
    ExpectRect({85, 65, 198, 98}, grid.Placed(child));
}

TEST(GTKWindow, ADragIsClampedToTheContentAndCancelledWhenTheCaptureIsLost) {
    Grid grid;
    grid.SetPanes(true, {{3, 50, -1}, {3, 20, -1}});

    grid.Mouse(WM_LBUTTONDOWN, 52, 10);
    grid.Mouse(WM_MOUSEMOVE, 400, 10);
    grid.Mouse(WM_LBUTTONUP, 400, 10);
    // The content ends at 198, so the bar's left edge stops at 195, which is 193 without the
    // margin. The layout has to keep a gap of 5 rather than a bar of 3, hence 196 - 5 = 191 for
    // the actual size.
    EXPECT_EQ(193, grid.Column(0).size) << "the right limit is the content's edge less the bar";
    EXPECT_EQ(191, grid.Column(0).actualSize);

    // The column is 191 wide, so 195 is on its line and starts a new drag. ReleaseCapture makes
    // Windows send WM_CAPTURECHANGED; the move and release after it must change nothing.
    grid.Mouse(WM_LBUTTONDOWN, 195, 10);
    ReleaseCapture();
    grid.Mouse(WM_MOUSEMOVE, 60, 10);
    grid.Mouse(WM_LBUTTONUP, 60, 10);
    EXPECT_EQ(193, grid.Column(0).size);
}

namespace {

// Each pane gets the same Entry sign, so panes differ by position alone: the order of the calls is
// the order of the columns or rows.
stobject* AddPane(stobject* panes, int minSize, int size) {
    stobject* pane = zvf_add_property(panes, zvid::SortedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(pane, zvid::PaneMinSize, minSize);
    itemlayout::AddInt(pane, zvid::PaneSize, size);
    return pane;
}

// A cell as the splitter page writes it, or with the widget first, where a hand-edited file may put it.
stobject* AddCell(stobject* grid, int column, int row, bool widgetFirst) {
    stobject* cell = zvf_add_property(grid, zvid::OrderedTag, zvid::Entry, nullptr);
    if (widgetFirst)
        zvf_add_property(cell, zvid::SortedTag, zvkind::WidgetsPanel, nullptr);
    itemlayout::AddInt(cell, zvid::CellRow, row);
    itemlayout::AddInt(cell, zvid::CellColumn, column);
    if (!widgetFirst)
        zvf_add_property(cell, zvid::SortedTag, zvkind::WidgetsPanel, nullptr);
    return cell;
}

} // namespace

TEST(GTKGridItems, PanesFillTheGridAndEachCellsWidgetIsFoundByItsSign) {
    OwnedItem item(zvf_create_property(zvid::OrderedTag, zvkind::SplittedArea, nullptr));
    stobject* columns = zvf_add_property(item.get(), zvid::OrderedTag, zvid::SplitterColumns, nullptr);
    AddPane(columns, 10, 60);
    AddPane(columns, 3, 20);
    AddPane(zvf_add_property(item.get(), zvid::OrderedTag, zvid::SplitterRows, nullptr), 4, 40);
    stobject* written = AddCell(item.get(), 1, 0, false);
    stobject* reordered = AddCell(item.get(), 0, 0, true);
    stobject* empty = zvf_add_property(item.get(), zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(empty, zvid::CellColumn, 1);

    Grid grid;
    // The new grid already has a column and a row, so filling has to overwrite those and append
    // just the others, or the counts below would be one too high.
    GTKFillPanes(grid.Window(), item.get());
    EXPECT_EQ(2, grid.Send(GTKM_GETCOLUMNCOUNT, 0, nullptr));
    EXPECT_EQ(1, grid.Send(GTKM_GETROWCOUNT, 0, nullptr));
    EXPECT_EQ(10, grid.Column(0).minSize);
    EXPECT_EQ(60, grid.Column(0).size);
    GTKPane row{};
    grid.Send(GTKM_GETROW, 0, &row);
    EXPECT_EQ(4, row.minSize);
    EXPECT_EQ(40, row.size);

    std::vector<GTKCellItem> cells = GTKReadCells(item.get());
    ASSERT_EQ(2u, cells.size()) << "a cell without a widget is left out";
    // Cells come back in stored order, not in grid order: the cell for column 1 was added first.
    EXPECT_EQ(1, cells[0].cell.column);
    EXPECT_EQ(0, cells[0].cell.row);
    EXPECT_EQ(zvf_get_prop(written, zvkind::WidgetsPanel), cells[0].widget);
    EXPECT_EQ(0, cells[1].cell.column);
    EXPECT_EQ(zvf_get_prop(reordered, zvkind::WidgetsPanel), cells[1].widget);
}
