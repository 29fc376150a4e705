/*
 * Checks a list view whose rows are the elements of an object array and whose columns each read a
 * member chain starting at the row's element. Rows builds the ledger, the elements and the bound
 * list; a test then adds its columns, calls Show, and edits a cell by DoubleClick followed by
 * Leave. Losing the focus writes the cell, runs the column's check and actions, and reads rows
 * again as the update mode says. The host logs its calls, so clearing the log just before a step
 * lets a test count the reads and writes of that step alone. The last tests also try the rule for
 * assignable chains directly.
 */
#include "CZVRT_ListViewControl.h"

#include "CZVException.h"
#include "CZVRT_InplaceField.h"
#include "FormLayout.h"
#include "LedgerModel.h"
#include "ListViewColumns.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

using namespace zvhost;
using zvtest::Literal;

namespace {

// A chain of one link that starts at the row's element, where Ledger::Field is used for members of
// the ledger object itself.
zvtest::Chain EntryField(const char* name, const char* signature) {
    return {zvtest::Attribute("ENTRY", name, signature)};
}

// Creates whatever is lacking on the way to the list, the column's Properties section and the list
// itself, so a test can ask for it on a column that has just been added.
zvtest::ActionList ColumnList(stobject* column, int id) {
    stobject* settings = PropertyServer::GetOrAddProp(column, zvid::Properties, zvid::SortedTag);
    return zvtest::ActionList(PropertyServer::GetOrAddProp(settings, id, zvid::OrderedTag));
}

// A ledger whose rows are ENTRY objects with amounts 5, 7, ... and the notes "n0", "n1", ...
struct Rows {
    // Columns are left to the test, which must add them before Show. The list widget already
    // exists when this body runs, because its member initializer has added it.
    explicit Rows(int count = 2, HostKind kind = HostKind::Java) : ledger(kind) {
        for (int i = 0; i < count; ++i) {
            jobject entry = ledger.host.NewObject("ENTRY");
            ledger.host.SetFieldValue(entry, "amount", MakeInt(5 + 2 * i));
            ledger.host.SetFieldValue(entry, "note", MakeRef(ledger.host.NewString("n" + std::to_string(i))));
            entries.push_back(entry);
        }
        std::vector<jvalue> elements;
        for (jobject entry : entries)
            elements.push_back(MakeRef(entry));
        // The 1 is the array's lower bound. It matters for an Eiffel host, where a selection of 1
        // means the first row; the entries vector stays zero-based.
        ledger.SetArray("rows", "LENTRY;", elements, 1);
        list.Bind(Ledger::Field("rows", "[LENTRY;"));
    }

    // Remembers the form as well, for tests that ask it for the invalid widget. The list is child
    // 0 because it is the one widget Rows adds, and the cast is not checked for null.
    CZVRT_ListViewControl& Show() {
        WidgetTestForm& form = ledger.Show();
        shown = &form;
        return *dynamic_cast<CZVRT_ListViewControl*>(form.Child(0));
    }

    POINT CellPoint(CZVRT_ListViewControl& view, int row, int column) {
        // The leading :: is needed: the plain name would find this member, which takes a view and
        // not a window.
        return ::CellPoint(view.WindowHandle(), row, column);
    }

    // The click counts as handled, with a result of 1, whether or not an editor opens. Null from
    // Editor is what tells a test that the cell could not be edited.
    CZVRT_InplaceField* DoubleClick(CZVRT_ListViewControl& view, int row, int column) {
        POINT point = CellPoint(view, row, column);
        EXPECT_EQ(1, view.HandleDoubleClick(point.x, point.y));
        return view.Editor();
    }

    // Sets the editor's text (or its drop-down's line) and takes the focus from it.
    void Leave(CZVRT_InplaceField* editor, const char* text, int line = -1) {
        HWND window = editor->WindowHandle();
        if (line >= 0)
            SendMessageA(window, CB_SETCURSEL, line, 0);
        else
            SetWindowTextA(window, text);
        // Sending the message directly commits the edit without the window ever having had the
        // real focus. The view drops its editor while handling it, so the caller must not use the
        // editor pointer afterwards.
        SendMessageA(window, WM_KILLFOCUS, 0, 0);
    }

    // Calls that wrote the field since the log was cleared.
    int WritesOf(const char* field) {
        int writes = 0;
        for (const HostCall& call : ledger.host.Log())
            if (call.name == field && std::string(SlotName(call.slot)).find("Set") == 0)
                ++writes;
        return writes;
    }

    // Must stay declared before list: members are initialized in order of declaration, and list's
    // initializer calls ledger.Add.
    Ledger ledger;
    zvtest::Widget list = ledger.Add(zvkind::ListView, {10, 10, 300, 150});
    std::vector<jobject> entries;
    // Null until Show has run.
    WidgetTestForm* shown = nullptr;
};

} // namespace

TEST(ListView, CellTextsFollowTheColumnsTypeAndFormatAndAHostileFormatFallsBack) {
    struct Case {
        ColumnLayout column;
        const char* text;
    };
    // A format is used when it suits the cell's type, so "%03d" turns 5 into "005". "%s" would
    // take the integer for a pointer, "%n" would store through one, and "%.300f" asks for far too
    // long a text; each of these gives the default text, which for doubles has three decimals.
    // "paid" is never set and reads as false, hence the second of the two texts. A column type
    // that names no known cell type shows "?".
    const Case cases[] = {
        {{EntryField("amount", "I"), "INTEGER", {}}, "5"},
        {{EntryField("amount", "I"), "INTEGER", {"%03d"}}, "005"},
        {{EntryField("amount", "I"), "INTEGER", {"%s"}}, "5"},
        {{EntryField("amount", "I"), "INTEGER", {"%n"}}, "5"},
        {{EntryField("paid", "Z"), "BOOLEAN", {"Yes", "No"}}, "No"},
        {{EntryField("paid", "Z"), "BOOLEAN", {}}, "False"},
        {{EntryField("price", "D"), "DOUBLE", {}}, "2.500"},
        {{EntryField("price", "D"), "REAL", {"%.1f"}}, "2.5"},
        {{EntryField("price", "D"), "DOUBLE", {"%.300f"}}, "2.500"},
        {{EntryField("letter", "C"), "CHARACTER", {"[%c]"}}, "[x]"},
        {{EntryField("note", "Ljava/lang/String;"), "STRING", {}}, "n0"},
        {{EntryField("note", "Ljava/lang/String;"), "java/lang/String", {"<%s>"}}, "<n0>"},
        {{EntryField("note", "Ljava/lang/String;"), "STRING", {"%s%n"}}, "n0"},
        {{EntryField("amount", "I"), "ENTRY", {}}, "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column.type) + (c.column.formats.empty() ? "" : c.column.formats[0]));
        Rows rows;
        rows.ledger.host.SetFieldValue(rows.entries[0], "price", MakeDouble(2.5));
        rows.ledger.host.SetFieldValue(rows.entries[0], "letter", MakeChar('x'));
        AddColumn(rows.list, c.column);
        CZVRT_ListViewControl& view = rows.Show();
        EXPECT_EQ(c.text, view.CellText(rows.entries[0], 0));
        // A row without an element gives an empty text and does not read a field from null.
        EXPECT_EQ("", view.CellText(nullptr, 0));
    }
}

TEST(ListView, TheRowsAreTheArraysElementsAndTheControlAsksForTheirTexts) {
    Rows rows(3);
    AddColumn(rows.list, {EntryField("amount", "I"), "INTEGER", {}});
    AddColumn(rows.list, {EntryField("note", "Ljava/lang/String;"), "java/lang/String", {}});
    CZVRT_ListViewControl& view = rows.Show();
    HWND window = view.WindowHandle();
    ASSERT_EQ(3, SendMessageA(window, LVM_GETITEMCOUNT, 0, 0));
    char text[64] = "";
    LVITEMA item = {};
    // Row 2, column 1 holds the third note, "n2". The second query asks for row 1, column 0, where
    // the amount is 5 + 2 * 1 = 7.
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(window, LVM_GETITEMTEXTA, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ("n2", text);
    item.iSubItem = 0;
    SendMessageA(window, LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ("7", text);
    // The rows are drawn by the widget: a repaint reaches it through the form and reads every cell
    // from its element again.
    rows.ledger.host.ClearLog();
    // RDW_UPDATENOW makes the window paint before the call returns, so the log is complete when it
    // is counted below.
    EXPECT_TRUE(RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
    int reads = 0;
    // The comparison yields 0 or 1, which adds one for each call that names either field.
    for (const HostCall& call : rows.ledger.host.Log())
        reads += call.name == "amount" || call.name == "note";
    // Three rows of two columns make six cells. The bound is a minimum because a cell may be read
    // more than once during a repaint.
    EXPECT_GE(reads, 6);
}

TEST(ListView, AnEiffelSelectionCountsFromLowerAndOneOutOfRangeSelectsNoRow) {
    // With a lower bound of 1 and three rows, 2 is the row at index 1, 0 lies before the first row
    // and 9 beyond the last; the latter two give -1.
    for (int selection : {2, 0, 9}) {
        SCOPED_TRACE(selection);
        Rows rows(3, HostKind::Eiffel);
        rows.ledger.Set("selection", MakeInt(selection));
        rows.list.SetValue({zvid::Properties, zvid::ListViewGroup, zvid::Selection},
                           Ledger::Field("selection", "I"));
        AddColumn(rows.list, {EntryField("amount", "I"), "INTEGER", {}});
        CZVRT_ListViewControl& view = rows.Show();
        EXPECT_EQ(selection == 2 ? 1 : -1, view.GetCurrentIndex());
    }
}

TEST(ListView, AnIntegerEditThatChangesNothingWritesNothingAndOneThatChangesTheCellRunsTheColumnsActions) {
    struct Case {
        const char* typed;
        int amount;
        int writes;
        int changes;
    };
    // 99999999999 does not fit a 32-bit integer, so the cell keeps its 5 and nothing is written,
    // just as when the same number is typed again. The column's actions run once for each real
    // write and not otherwise.
    const Case cases[] = {{"5", 5, 0, 0}, {"6", 6, 1, 1}, {"99999999999", 5, 0, 0}, {"-12", -12, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rows rows;
        stobject* column = AddColumn(rows.list, {EntryField("amount", "I"), "INTEGER", {}});
        ColumnList(column, zvid::Actions).Call(Ledger::Changed());
        CZVRT_ListViewControl& view = rows.Show();
        CZVRT_InplaceField* editor = rows.DoubleClick(view, 0, 0);
        ASSERT_NE(nullptr, editor);
        EXPECT_EQ("5", WindowTextOf(editor->WindowHandle()));
        // Cleared after the editor has opened, so that the counts cover what leaving it does.
        rows.ledger.host.ClearLog();
        rows.Leave(editor, c.typed);
        // The editor closes even when its text was not taken.
        EXPECT_EQ(nullptr, view.Editor());
        EXPECT_EQ(c.amount, rows.ledger.host.FieldValue(rows.entries[0], "amount").i);
        EXPECT_EQ(c.writes, rows.WritesOf("amount"));
        EXPECT_EQ(c.changes, rows.ledger.changes);
    }
}

// The column's check may read the element, so the cell is written first; refused, it gives way to
// what the element held.
TEST(ListView, AnEditThatFailsTheColumnsCheckMarksTheListViewInvalidAndIsTakenBack) {
    Rows rows;
    rows.ledger.Set("ok", MakeBoolean(false));
    stobject* column = AddColumn(rows.list, {EntryField("note", "Ljava/lang/String;"), "STRING", {}});
    ColumnList(column, zvid::IsValid).Call(Ledger::Valid());
    // Adds the Validate section first, because the next statement looks it up with zvf_get_prop,
    // which does not create it, before adding MessageOn below it. The value 0 keeps the refusal
    // from raising a message.
    PropertyServer::GetOrAddProp(PropertyServer::GetOrAddProp(column, zvid::Properties, zvid::SortedTag),
                                 zvid::Validate, zvid::SortedTag);
    zvf_set_prop_boo(
        PropertyServer::GetOrAddProp(zvf_get_prop(zvf_get_prop(column, zvid::Properties), zvid::Validate),
                                     zvid::MessageOn, zvid::BooleanTag),
        0);
    CZVRT_ListViewControl& view = rows.Show();
    rows.Leave(rows.DoubleClick(view, 1, 0), "paid");
    EXPECT_EQ("n1", rows.ledger.host.Text(rows.ledger.host.FieldValue(rows.entries[1], "note").l));
    EXPECT_EQ("n1", view.CellText(rows.entries[1], 0));
    // The list view itself is the invalid widget, since the editor is not one of the form's
    // children.
    EXPECT_EQ(&view, rows.shown->InvalidWidget());
    WidgetTestForm::Pump();
}

TEST(ListView, ABooleanColumnOffersItsTwoTextsTrueFirstAndWritesThePickedOne) {
    Rows rows;
    rows.ledger.host.SetFieldValue(rows.entries[0], "paid", MakeBoolean(true));
    AddColumn(rows.list, {EntryField("note", "Ljava/lang/String;"), "STRING", {}});
    AddColumn(rows.list, {EntryField("paid", "Z"), "BOOLEAN", {"Yes", "No"}});
    CZVRT_ListViewControl& view = rows.Show();
    EXPECT_EQ("Yes", view.CellText(rows.entries[0], 1));
    CZVRT_InplaceField* editor = rows.DoubleClick(view, 0, 1);
    ASSERT_NE(nullptr, editor);
    HWND box = editor->WindowHandle();
    // CB_GETLBTEXT copies the whole line and takes no length, so the buffer must be larger than
    // either text.
    char line[16] = "";
    SendMessageA(box, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(line));
    EXPECT_STREQ("Yes", line);
    SendMessageA(box, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(line));
    EXPECT_STREQ("No", line);
    EXPECT_EQ(0, SendMessageA(box, CB_GETCURSEL, 0, 0));
    rows.Leave(editor, nullptr, 1);
    EXPECT_FALSE(rows.ledger.host.FieldValue(rows.entries[0], "paid").z);
}

// Column 0 reads a function result, column 1 is disabled by a literal false, and column 2 is an
// ordinary editable column on the same field as column 1. The last one shows that it is the
// column's setting, not the field, that keeps the editor closed.
TEST(ListView, NoEditorOpensBelowTheRowsOnAColumnThatCannotBeAssignedOrIsNotEnabled) {
    Rows rows;
    AddColumn(rows.list, {{zvtest::Function("ENTRY", "total", "()I")}, "INTEGER", {}});
    stobject* locked = AddColumn(rows.list, {EntryField("amount", "I"), "INTEGER", {}});
    AddColumn(rows.list, {EntryField("amount", "I"), "INTEGER", {}});
    // Creates the IsEnabled property, which the following statement fetches and fills.
    PropertyServer::GetOrAddProp(PropertyServer::GetOrAddProp(locked, zvid::Properties, zvid::SortedTag),
                                 zvid::IsEnabled, zvid::OrderedTag);
    zvtest::WriteValue(zvf_get_prop(zvf_get_prop(locked, zvid::Properties), zvid::IsEnabled),
                       Literal{zvid::BooleanTag, "false"});
    CZVRT_ListViewControl& view = rows.Show();
    EXPECT_EQ(nullptr, rows.DoubleClick(view, 0, 0));
    EXPECT_EQ(nullptr, rows.DoubleClick(view, 1, 1));
    // Starts from the last of the two rows and goes 60 pixels further down, where there is no row.
    // Column 2 is used because it can be edited, so the missing row is the one reason left for no
    // editor to open.
    POINT below = rows.CellPoint(view, 1, 2);
    EXPECT_EQ(1, view.HandleDoubleClick(below.x, below.y + 60));
    EXPECT_EQ(nullptr, view.Editor());
    EXPECT_NE(nullptr, rows.DoubleClick(view, 1, 2));
}

TEST(ListView, AChainCanBeAssignedWhenEveryLinkIsAnAttributeOrAClassAndTheLastAnAttribute) {
    struct Case {
        std::vector<char> kinds;
        bool assignable;
    };
    // V passes both as the last link and before it. T passes in front of a V but not at the end.
    // An F at the end or a P at the start makes the chain unassignable, even with a V beside it.
    const Case cases[] = {{{'V'}, true},      {{'v'}, true},  {{'T', 'V'}, true},
                          {{'V', 'V'}, true}, {{'F'}, false}, {{'V', 'F'}, false},
                          {{'T'}, false},     {{'C'}, false}, {{'P', 'V'}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kinds.begin(), c.kinds.end()));
        zvtest::Chain chain;
        for (char kind : c.kinds)
            chain.push_back({kind, "ENTRY", "amount", "I", {}});
        OwnedItem item(zvtest::NewChain(chain));
        EXPECT_EQ(c.assignable, zvrt_chain_assignable(item.get()));
    }
}

TEST(ListView, ALinkWithoutItsKindLetterThrowsTagMissed) {
    OwnedItem item(zvtest::NewChain(EntryField("amount", "I")));
    // The chain is assignable until this property goes. Its absence must raise an exception and
    // not count as a plain "no".
    zvf_delete_property(zvf_get_prop(item.get(), zvid::FeatureKind));
    std::unique_ptr<CZVException> thrown = Thrown([&] { zvrt_chain_assignable(item.get()); });
    ASSERT_NE(nullptr, thrown);
    EXPECT_STREQ("Tag missed", thrown->GetDescription());
}

TEST(ListView, AnEditReadsAgainTheEditedRowTheWholeListOrNothingAsTheUpdateModeSays) {
    struct Case {
        int mode;
        int elementReads;
    };
    // Fetching an element from the array is the sign of a row being read again: mode 1 fetches the
    // edited row, mode 2 none, mode 0 both rows. The unknown mode 7 behaves like 0.
    const Case cases[] = {{1, 1}, {2, 0}, {0, 2}, {7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Rows rows;
        rows.list.SetInt({zvid::Properties, zvid::ListViewGroup, zvid::UpdateMode}, c.mode);
        AddColumn(rows.list, {EntryField("amount", "I"), "INTEGER", {}});
        CZVRT_ListViewControl& view = rows.Show();
        // Selects the row to be edited, so that the last check can tell whether reading the list
        // again keeps the selection.
        view.SetCurrentIndex(1);
        CZVRT_InplaceField* editor = rows.DoubleClick(view, 1, 0);
        ASSERT_NE(nullptr, editor);
        rows.ledger.host.ClearLog();
        rows.Leave(editor, "40");
        int reads = 0;
        for (const HostCall& call : rows.ledger.host.Log())
            reads += std::string(SlotName(call.slot)) == "GetObjectArrayElement";
        EXPECT_EQ(c.elementReads, reads);
        EXPECT_EQ(2, SendMessageA(view.WindowHandle(), LVM_GETITEMCOUNT, 0, 0));
        // Holds in mode 2 as well, because CellText is handed the element and reads the new amount
        // from it.
        EXPECT_EQ("40", view.CellText(rows.entries[1], 0));
        EXPECT_EQ(1, view.GetCurrentIndex());
    }
}
