// The Splitter page over a splitted area: its rows, columns and cells are listed from the node
// and edited in it; deleting a row or column takes its cells and moves the later ones, and no
// other cell is lost.
#include "SheetFixture.h"

#include "CSplitterPropPage.h"
#include "PropertyIds.h"
#include "SplitterInsertRowDialogIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace zvid;
using P = PropertyServer;

namespace {

// Sheet index of the Splitter page, for both Activate and PageAt.
constexpr int kSplitterPage = 32;

// Answers the next dialog of this thread with that caption: types the position and presses OK,
// or presses Cancel with no position.
class DialogAnswer {
public:
    // Has to be made before the key press that opens the dialog, because the dialog runs its own
    // message loop and holds up the test until it closes. The answer therefore comes from a timer
    // that this loop dispatches.
    DialogAnswer(const char* caption, int editId, const char* position) {
        // The state is static because a timer callback receives no pointer to an object. One
        // answer can be pending at a time; a new one overwrites the caption, edit and position and
        // resets the answered flag.
        s_caption = caption;
        s_editId = editId;
        s_position = position;
        s_answered = false;
        // A timer without a window gets its id from the system, so the returned id is kept for the
        // destructor. It fires about every 50 ms until it is killed, which lets it wait for a
        // dialog that is not open yet.
        m_timer = ::SetTimer(nullptr, 0, 50, &Tick);
    }
    ~DialogAnswer() { ::KillTimer(nullptr, m_timer); }
    static bool Answered() { return s_answered; }

private:
    // Returns TRUE even after a match, so the enumeration runs through all of the thread's
    // top-level windows and the last match stays in the caller's handle. The buffer holds 63
    // characters, enough for the captions used here.
    static BOOL CALLBACK Find(HWND window, LPARAM found) {
        char text[64] = "";
        ::GetWindowTextA(window, text, sizeof text);
        // Visibility is part of the match, so a dialog that is created but not yet shown is left
        // for a later tick.
        if (s_caption == text && ::IsWindowVisible(window))
            *reinterpret_cast<HWND*>(found) = window;
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), &Find, reinterpret_cast<LPARAM>(&dialog));
        // With no dialog found, the next tick tries again. After an answer, further ticks do
        // nothing, so a second dialog would not be answered.
        if (!dialog || s_answered)
            return;
        // Set before the dialog is touched, so a tick that arrives while it is being filled in or
        // closed cannot answer it twice.
        s_answered = true;
        // A null position means Cancel and leaves the edit alone. The command is posted, not sent,
        // so this callback returns before the dialog handles the button.
        if (s_position)
            ::SetDlgItemTextA(dialog, s_editId, s_position);
        ::PostMessageA(dialog, WM_COMMAND, s_position ? IDOK : IDCANCEL, 0);
    }

    static std::string s_caption;
    static int s_editId;
    // Keeps the caller's pointer and not a copy, so the text has to live as long as the timer; the
    // tests pass string literals or null.
    static const char* s_position;
    static bool s_answered;
    UINT_PTR m_timer;
};

std::string DialogAnswer::s_caption;
int DialogAnswer::s_editId = 0;
const char* DialogAnswer::s_position = nullptr;
bool DialogAnswer::s_answered = false;

using Cell = std::tuple<int, int, int>; // row, column, form number

// Fixture with one splitted area selected. The helpers write rows, columns and cells straight into
// its node, so a test calls Reload after them to bring the page's tree up to date.
class SplitterPageTest : public pagestest::SheetTest {
protected:
    void SetUp() override {
        splitter = form.Place(zvkind::SplittedArea, {10, 10, 300, 200}, "Grid");
        CreateWidgetWindows();
        Select({splitter});
        Activate(kSplitterPage);
        page = static_cast<CSplitterPropPage*>(Sheet().PageAt(kSplitterPage));
        ASSERT_EQ(page, Sheet().GetActivePage());
    }
    stobject* Node() { return splitter->GetNode(); }
    // Replaces the grid's rows and columns, each of the given sizes.
    void SetGrid(int rows, int columns) {
        for (auto [sign, count] : {std::pair{SplitterRows, rows}, std::pair{SplitterColumns, columns}}) {
            stobject* panes = P::GetProp(Node(), sign);
            // Positions count from 1, and the children close up after a deletion, so deleting
            // position 1 until none is left empties the list.
            while (zvf_get_children_count(panes) > 0)
                zvf_delete_property(zvf_item_by_position(panes, 1));
            for (int i = 0; i < count; ++i) {
                stobject* pane = zvf_add_property(panes, OrderedTag, Entry, nullptr);
                // The sizes carry the pane's index: pane 0 gets 10 and 100, pane 1 gets 11 and
                // 101. A label or stored value thus tells which pane it came from.
                zvf_set_prop_int(zvf_add_property(pane, IntegerTag, PaneMinSize, nullptr), 10 + i);
                zvf_set_prop_int(zvf_add_property(pane, IntegerTag, PaneSize, nullptr), 100 + i);
            }
        }
    }
    // A cell is an Entry child of the splitter's own node, next to the row and column lists. It
    // holds its row, its column and a panel with the form number and a class name, so a cell at
    // row 1, column 2 with number 4 is listed as "[1, 2] ORDER (4)".
    void AddCell(int row, int column, int number) {
        stobject* cell = zvf_add_property(Node(), OrderedTag, Entry, nullptr);
        zvf_set_prop_int(zvf_add_property(cell, IntegerTag, CellRow, nullptr), row);
        zvf_set_prop_int(zvf_add_property(cell, IntegerTag, CellColumn, nullptr), column);
        stobject* panel = zvf_add_property(cell, SortedTag, zvkind::WidgetsPanel, nullptr);
        zvf_set_prop_int(zvf_add_property(panel, IntegerTag, FormGroup, nullptr), number);
        stobject* chain = zvf_add_property(panel, OrderedTag, Callback, nullptr);
        zvf_set_prop_str(zvf_add_property(chain, StringTag, ClassName, nullptr), "ORDER");
    }
    // Returns the cells in the order the node stores them, not sorted by row and column, so the
    // expected lists in the tests depend on that order too.
    std::vector<Cell> Cells() {
        std::vector<Cell> cells;
        for (int pos = zvf_get_first_prop_position(Node()); pos;
             pos = zvf_get_next_prop_position(Node(), pos)) {
            stobject* cell = zvf_item_by_position(Node(), pos);
            // The node also holds the row and column lists and other properties; the Entry sign
            // picks out the cells.
            if (zvf_get_item_sign(cell) == Entry)
                cells.emplace_back(P::GetPropInt(P::GetProp(cell, CellRow)),
                                   P::GetPropInt(P::GetProp(cell, CellColumn)),
                                   P::GetPropInt(P::GetProp2(cell, zvkind::WidgetsPanel, FormGroup)));
        }
        return cells;
    }
    int Count(int sign) { return zvf_get_children_count(P::GetProp(Node(), sign)); }
    void Reload() { page->LoadProperties(); }
    // Labels of the direct children of one root, from top to bottom. Deeper items, such as the
    // sizes under a row, are not included.
    std::vector<std::string> Children(int code) {
        std::vector<std::string> texts;
        CTreeCtrl& tree = page->Tree();
        for (HTREEITEM item = tree.GetChildItem(page->FindItemByCode(code)); item;
             item = tree.GetNextSiblingItem(item))
            texts.push_back(static_cast<const char*>(tree.GetItemText(item)));
        return texts;
    }
    // The index counts from 0. Walking past the last child yields null and a failed expectation
    // that names the index and the root, but the test goes on with the null item.
    HTREEITEM Child(int code, int index) {
        CTreeCtrl& tree = page->Tree();
        HTREEITEM item = tree.GetChildItem(page->FindItemByCode(code));
        for (int i = 0; item && i < index; ++i)
            item = tree.GetNextSiblingItem(item);
        EXPECT_NE(nullptr, item) << "child " << index << " of " << code;
        return item;
    }
    void Press(HTREEITEM item, UINT key) {
        page->Tree().SelectItem(item);
        // Lets the page handle the selection change first, so the key acts on the new item.
        Pump();
        PressKey(page->Tree(), key);
    }
    std::string EditText() {
        CString text;
        page->CellEdit().GetWindowText(text);
        return static_cast<const char*>(text);
    }

    CZVUsedWidget* splitter = nullptr;
    CSplitterPropPage* page = nullptr;
};

// A position is listed even when no cell is stored for it: two rows by three columns give six
// lines, five of them bare coordinates. Only [1, 2] has a form and adds its class and number.
TEST_F(SplitterPageTest, ListsTheRowsColumnsAndEveryGridPositionInRowOrder) {
    SetGrid(2, 3);
    AddCell(1, 2, 4);
    Reload();
    EXPECT_EQ((std::vector<std::string>{"Row (0)", "Row (1)"}), Children(CSplitterPropPage::RowsRoot));
    EXPECT_EQ((std::vector<std::string>{"Column (0)", "Column (1)", "Column (2)"}),
              Children(CSplitterPropPage::ColumnsRoot));
    EXPECT_EQ(
        (std::vector<std::string>{"[0, 0]", "[0, 1]", "[0, 2]", "[1, 0]", "[1, 1]", "[1, 2] ORDER (4)"}),
        Children(CSplitterPropPage::CellsRoot));
    CTreeCtrl& tree = page->Tree();
    HTREEITEM row = Child(CSplitterPropPage::RowsRoot, 1);
    // A pane's first child is its minimum size and the second its size, so row 1 shows 11 and then
    // 101.
    EXPECT_EQ("11", std::string(tree.GetItemText(tree.GetChildItem(row))));
    EXPECT_EQ("101", std::string(tree.GetItemText(tree.GetNextSiblingItem(tree.GetChildItem(row)))));
}

// Cells in the deleted row or column go with it, and those with a higher index move down by one.
// Deleting row 0 of two drops forms 1 and 2 and moves forms 3 and 4 from row 1 to row 0.
TEST_F(SplitterPageTest, DeletingARowOrColumnTakesItsCellsAndMovesTheLaterOnes) {
    struct Case {
        const char* what;
        int rows, columns;
        std::vector<Cell> before;
        int root;
        int index;
        std::vector<Cell> after;
    };
    // The doomed cells of the first and last cases are stored next to each other, so a walk that
    // skips the neighbour of a deleted cell would leave one behind. In the column case form 3
    // moves from column 4 to 3, and in the last case row 10 lies before the deleted row 11 and
    // stays.
    const Case cases[] = {
        {"row 0 of two, its cells neighbours",
         2,
         2,
         {{0, 0, 1}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}},
         CSplitterPropPage::RowsRoot,
         0,
         {{0, 0, 3}, {0, 1, 4}}},
        {"column 3 of five",
         1,
         5,
         {{0, 0, 1}, {0, 3, 2}, {0, 4, 3}},
         CSplitterPropPage::ColumnsRoot,
         3,
         {{0, 0, 1}, {0, 3, 3}}},
        {"row 11 of twelve",
         12,
         3,
         {{10, 2, 1}, {11, 0, 2}, {11, 1, 3}},
         CSplitterPropPage::RowsRoot,
         11,
         {{10, 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cells of the previous case are still in the node, and SetGrid replaces only rows and
        // columns, so they are removed first.
        while (!Cells().empty())
            zvf_delete_property(P::GetProp(Node(), Entry));
        SetGrid(c.rows, c.columns);
        for (const auto& [row, column, number] : c.before)
            AddCell(row, column, number);
        Reload();
        Press(Child(c.root, c.index), VK_DELETE);
        EXPECT_EQ(c.after, Cells());
        const bool rows = c.root == CSplitterPropPage::RowsRoot;
        EXPECT_EQ(rows ? c.rows - 1 : c.rows, Count(SplitterRows));
        EXPECT_EQ(rows ? c.columns : c.columns - 1, Count(SplitterColumns));
        // The cell list has to be rebuilt for the smaller grid: two by two without one row leaves
        // 1 * 2 = 2 lines.
        EXPECT_EQ(static_cast<size_t>(Count(SplitterRows) * Count(SplitterColumns)),
                  Children(CSplitterPropPage::CellsRoot).size());
    }
    EXPECT_TRUE(document.IsModified());
}

// A grid keeps at least one row and one column: Delete on the single row and then on the single
// column changes nothing, and the cell with form 1 stays as well.
TEST_F(SplitterPageTest, TheLastRowAndColumnStay) {
    SetGrid(1, 1);
    AddCell(0, 0, 1);
    Reload();
    Press(Child(CSplitterPropPage::RowsRoot, 0), VK_DELETE);
    Press(Child(CSplitterPropPage::ColumnsRoot, 0), VK_DELETE);
    EXPECT_EQ(1, Count(SplitterRows));
    EXPECT_EQ(1, Count(SplitterColumns));
    EXPECT_EQ((std::vector<Cell>{{0, 0, 1}}), Cells());
}

// The cell edit is visible while a cell line is selected and hidden under the rows root. For a
// grid position without a form it is empty.
TEST_F(SplitterPageTest, SelectingACellShowsItsFormInTheCellEdit) {
    SetGrid(12, 3);
    AddCell(10, 2, 7);
    Reload();
    EXPECT_FALSE(page->CellEdit().IsWindowVisible());
    // Cells are listed row by row, so in a grid three columns wide row 10, column 2 is child 10 *
    // 3 + 2 = 32. The two-digit row also checks that the row is read back as 10.
    HTREEITEM cell = Child(CSplitterPropPage::CellsRoot, 10 * 3 + 2);
    page->Tree().SelectItem(cell);
    Pump();
    EXPECT_TRUE(page->CellEdit().IsWindowVisible());
    EXPECT_EQ(10, page->GetCurrentRow());
    EXPECT_EQ(2, page->GetCurrentColumn());
    EXPECT_EQ(cell, page->GetSelectedCell());
    EXPECT_EQ("ORDER (7)", EditText());
    page->Tree().SelectItem(Child(CSplitterPropPage::CellsRoot, 0));
    Pump();
    EXPECT_EQ("", EditText());
    page->Tree().SelectItem(page->FindItemByCode(CSplitterPropPage::RowsRoot));
    Pump();
    EXPECT_FALSE(page->CellEdit().IsWindowVisible());

    page->Tree().SelectItem(cell);
    Pump();
    // The key goes to the edit and not to the tree. It removes the stored cell, while the tree
    // line stays under the same handle and falls back to its bare coordinates.
    page->CellEdit().SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ("[10, 2]", std::string(page->Tree().GetItemText(cell)));
    EXPECT_TRUE(document.IsModified());
}

// The typed position is the index the new pane gets, so cells at or after it move up by one. A row
// at 0 moves the cells from rows 0 and 1 to rows 1 and 2; a column at 1 leaves form 1 in column 0
// and moves form 2 from column 1 to 2.
TEST_F(SplitterPageTest, InsertingARowOrColumnPutsItAtTheChosenIndexAndMovesTheCells) {
    struct Case {
        const char* what;
        int root;
        const char* position;
        std::vector<Cell> after;
        int rows, columns;
    };
    // In a grid of two rows the highest useful position is 2, after the last row. A typed 9
    // therefore gives the same result as 2, and a null position cancels the dialog and leaves the
    // grid as it was.
    const Case cases[] = {
        {"a row at the end", CSplitterPropPage::RowsRoot, "2", {{0, 0, 1}, {1, 1, 2}}, 3, 2},
        {"a row at the top", CSplitterPropPage::RowsRoot, "0", {{1, 0, 1}, {2, 1, 2}}, 3, 2},
        {"a column between", CSplitterPropPage::ColumnsRoot, "1", {{0, 0, 1}, {1, 2, 2}}, 2, 3},
        {"a typed position beyond is kept in the grid",
         CSplitterPropPage::RowsRoot,
         "9",
         {{0, 0, 1}, {1, 1, 2}},
         3,
         2},
        {"cancelled", CSplitterPropPage::RowsRoot, nullptr, {{0, 0, 1}, {1, 1, 2}}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (!Cells().empty())
            zvf_delete_property(P::GetProp(Node(), Entry));
        SetGrid(2, 2);
        AddCell(0, 0, 1);
        AddCell(1, 1, 2);
        Reload();
        const bool rows = c.root == CSplitterPropPage::RowsRoot;
        {
            // The inner scope ends the timer before the next case arms its own answer.
            DialogAnswer answer(rows ? "Insert row" : "Insert column",
                                rows ? IDC_ROW_POSITION : IDC_COLUMN_POSITION, c.position);
            // F2 is pressed on the Rows or Columns root, not on one of its panes. Press returns
            // after the dialog has closed, so the answered flag can be checked at once.
            Press(page->FindItemByCode(c.root), VK_F2);
            EXPECT_TRUE(DialogAnswer::Answered());
        }
        EXPECT_EQ(c.after, Cells());
        EXPECT_EQ(c.rows, Count(SplitterRows));
        EXPECT_EQ(c.columns, Count(SplitterColumns));
        if (c.position && rows) {
            // Repeats the limit of the grid, so "9" becomes index 2; positions count from 1, which
            // makes that the third pane.
            const int index = std::min(std::atoi(c.position), 2);
            stobject* pane = zvf_item_by_position(P::GetProp(Node(), SplitterRows), index + 1);
            EXPECT_EQ(10, P::GetPropInt(P::GetProp(pane, PaneMinSize)));
            // A new row has size 50, while SetGrid gives 100 and 101, so this value shows that the
            // pane at that index is the inserted one.
            EXPECT_EQ(50, P::GetPropInt(P::GetProp(pane, PaneSize)));
            EXPECT_EQ(3u, Children(CSplitterPropPage::RowsRoot).size());
        }
    }
}

TEST_F(SplitterPageTest, F2OnARowItselfInsertsNothing) {
    SetGrid(2, 2);
    Reload();
    {
        // The null position is a way out: if a dialog did open, it would be cancelled and the test
        // would fail instead of hanging.
        DialogAnswer answer("Insert row", IDC_ROW_POSITION, nullptr);
        Press(Child(CSplitterPropPage::RowsRoot, 0), VK_F2);
        Pump();
        EXPECT_FALSE(DialogAnswer::Answered()) << "no dialog";
    }
    EXPECT_EQ(2, Count(SplitterRows));
}

// The cases run one after another on the same size of column 1, without a reset, so their order
// matters. It starts at 100 + 1 = 101, which "0" and "-5" leave alone; "12" is stored, and "x"
// then leaves that 12.
TEST_F(SplitterPageTest, ASizeTakesOnlyANumberAboveZero) {
    SetGrid(2, 2);
    Reload();
    const struct {
        const char* typed;
        int stored;
        const char* label;
    } cases[] = {{"0", 101, "101"}, {"-5", 101, "101"}, {"12", 12, "12"}, {"x", 12, "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Column 1's second child is its size; the first is the minimum size.
        HTREEITEM size = page->Tree().GetNextSiblingItem(
            page->Tree().GetChildItem(Child(CSplitterPropPage::ColumnsRoot, 1)));
        EditLabel(page->Tree(), size, c.typed);
        // Column 1 is at position 2, because positions count from 1.
        stobject* pane = zvf_item_by_position(P::GetProp(Node(), SplitterColumns), 2);
        EXPECT_EQ(c.stored, P::GetPropInt(P::GetProp(pane, PaneSize)));
        // The label has to agree with the stored number, so after a refused text the line shows
        // the old size again.
        EXPECT_EQ(c.label, std::string(page->Tree().GetItemText(size)));
    }
    HTREEITEM row = Child(CSplitterPropPage::RowsRoot, 0);
    page->Tree().SelectItem(row);
    EXPECT_EQ(nullptr, page->Tree().EditLabel(row)) << "only sizes are edited";
}

} // namespace
