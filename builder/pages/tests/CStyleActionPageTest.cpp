// The plain pages of trackbars, tree views, up-down controls, progress bars and date-time pickers:
// each box and list shows its bits of the first selected widget and writes them to every selected
// one, the edits keep the first one's integer values, and the event trees show its actions.
#include "StylePageFixture.h"

#include "CEventTreeCtrl.h"
#include "EditPagesIds.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvid;
using pagestest::StylePageTest;

namespace {

// Sheet indexes of the pages, which the case tables pass to Open together with the widget kind.
enum PageBit { TrackbarPage = 19, TreeViewPage = 26, UpDownPage = 27, ProgressPage = 28, DateTimePage = 30 };

// Drives the page's controls through window messages, as a user's clicks and typing would, and
// pumps the queue after each action so that the page has finished before a test looks at the
// nodes.
class ActionPageTest : public StylePageTest {
protected:
    HWND Control(int id) { return ::GetDlgItem(Page()->GetSafeHwnd(), id); }
    bool Checked(int id) { return Page()->IsDlgButtonChecked(id) == BST_CHECKED; }
    void Click(int id) {
        ::SendMessageA(Control(id), BM_CLICK, 0, 0);
        Pump();
    }
    void Choose(int id, int index) {
        ::SendMessageA(Control(id), CB_SETCURSEL, index, 0);
        // Setting the current entry from code sends no selection change, so the page is notified
        // by hand.
        Page()->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Control(id)));
        Pump();
    }
    int Chosen(int id) { return static_cast<int>(::SendMessageA(Control(id), CB_GETCURSEL, 0, 0)); }
    // Stores a style in the first widget, loads the page from it and pushes the loaded values into
    // the controls; without the last step the boxes and lists would still show their old state.
    void ReloadShown(int firstStyle) {
        Reload(firstStyle);
        Page()->UpdateData(FALSE);
    }
    // Typed into the edit, which then loses the focus.
    void Type(int id, const char* text) {
        ::SetWindowTextA(Control(id), text);
        ::SendMessageA(Control(id), EM_SETMODIFY, TRUE, 0);
        // The page stores the text when the edit loses the focus. The modify flag is raised just
        // before because setting the text clears it.
        Page()->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(Control(id)));
        Pump();
    }
};

// One check box: the widget kind and page it is on, its control, and the style bits it stands for.
struct BoxCase {
    const char* name;
    int kind;
    int page;
    int id;
    int bits;
    // False for the boxes whose bit means "no": with TBS_NOTICKS set, the "show ticks" box is
    // unchecked, and checking it clears the bit.
    bool checkedWhenSet;
};

const BoxCase kBoxes[] = {
    {"TrackbarBorder", zvkind::Trackbar, TrackbarPage, IDC_BORDER, WS_BORDER, true},
    {"TrackbarSelection", zvkind::Trackbar, TrackbarPage, IDC_SHOW_SELECTION, TBS_ENABLESELRANGE, true},
    {"TrackbarTicks", zvkind::Trackbar, TrackbarPage, IDC_SHOW_TICKS, TBS_NOTICKS, false},
    {"TrackbarThumb", zvkind::Trackbar, TrackbarPage, IDC_SHOW_THUMB, TBS_NOTHUMB, false},
    {"UpDownWrap", zvkind::UpDown, UpDownPage, IDC_WRAP_RANGE, UDS_WRAP, true},
    {"ProgressBorder", zvkind::Progress, ProgressPage, IDC_BORDER, WS_BORDER, true},
    {"DateTimeRightAlign", zvkind::DateTime, DateTimePage, IDC_RIGHT_ALIGN, DTS_RIGHTALIGN, true},
    {"DateTimeShowNone", zvkind::DateTime, DateTimePage, IDC_SHOW_NONE, DTS_SHOWNONE, true},
    {"DateTimeUpDown", zvkind::DateTime, DateTimePage, IDC_UPDOWN_STYLE, DTS_UPDOWN, true},
};

class StyleBoxTest : public ActionPageTest, public ::testing::WithParamInterface<BoxCase> {};

// A new widget has the bit clear. The bit is then set in the first widget only, so one click has
// to clear it there and leave the second at WS_VISIBLE, and another click has to set it in both.
TEST_P(StyleBoxTest, ShowsTheFirstWidgetsBitAndWritesItToEverySelectedWidget) {
    const BoxCase& c = GetParam();
    Open(c.kind, c.page);
    // With the bit clear, an ordinary box is unchecked and an inverted one such as TrackbarTicks
    // is checked.
    EXPECT_EQ(!c.checkedWhenSet, Checked(c.id));
    ReloadShown(WS_VISIBLE | c.bits);
    EXPECT_EQ(c.checkedWhenSet, Checked(c.id));
    Click(c.id);
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE, StyleOf(widget));
    Click(c.id);
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE | c.bits, StyleOf(widget));
    EXPECT_TRUE(document.IsModified());
}

// The case name becomes part of the test name, so it has to be unique in its table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, StyleBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// One entry of a list, with the bits it writes and the entry shown when those bits are read back.
struct ListCase {
    const char* name;
    int kind;
    int page;
    int list;
    int index;
    // Mask of all the bits the list controls; choosing an entry replaces these and leaves the rest
    // of the style.
    int field;
    int written;
    // The entry a reload shows for the written field.
    int shown;
};

// The trackbar's entries 0 and 1 both write no TBS_VERT, so a reload cannot tell them apart and
// shows 0 for either. This is why the shown entry is a column of its own and not simply the chosen
// index.
const ListCase kLists[] = {
    {"TrackbarDefault", zvkind::Trackbar, TrackbarPage, IDC_ORIENTATION, 0, TBS_VERT, 0, 0},
    {"TrackbarHorizontal", zvkind::Trackbar, TrackbarPage, IDC_ORIENTATION, 1, TBS_VERT, 0, 0},
    {"TrackbarVertical", zvkind::Trackbar, TrackbarPage, IDC_ORIENTATION, 2, TBS_VERT, TBS_VERT, 2},
    {"TicksBoth", zvkind::Trackbar, TrackbarPage, IDC_TICK_POINT, 0, TBS_BOTH | TBS_TOP, TBS_BOTH, 0},
    {"TicksTopLeft", zvkind::Trackbar, TrackbarPage, IDC_TICK_POINT, 1, TBS_BOTH | TBS_TOP, TBS_TOP, 1},
    {"TicksBottomRight", zvkind::Trackbar, TrackbarPage, IDC_TICK_POINT, 2, TBS_BOTH | TBS_TOP, 0, 2},
    {"UpDownHorizontal", zvkind::UpDown, UpDownPage, IDC_ORIENTATION, 0, UDS_HORZ, UDS_HORZ, 0},
    {"UpDownVertical", zvkind::UpDown, UpDownPage, IDC_ORIENTATION, 1, UDS_HORZ, 0, 1},
    {"Unattached", zvkind::UpDown, UpDownPage, IDC_ATTACHMENT, 0, UDS_ALIGNLEFT | UDS_ALIGNRIGHT, 0, 0},
    {"AttachedLeft", zvkind::UpDown, UpDownPage, IDC_ATTACHMENT, 1, UDS_ALIGNLEFT | UDS_ALIGNRIGHT,
     UDS_ALIGNLEFT, 1},
    {"AttachedRight", zvkind::UpDown, UpDownPage, IDC_ATTACHMENT, 2, UDS_ALIGNLEFT | UDS_ALIGNRIGHT,
     UDS_ALIGNRIGHT, 2},
};

class StyleListTest : public ActionPageTest, public ::testing::WithParamInterface<ListCase> {};

// Both widgets start with every bit of the field set, so an entry that only added its bits would
// fail. For TicksTopLeft, TBS_BOTH | TBS_TOP has to shrink to TBS_TOP alone, with WS_VISIBLE kept.
TEST_P(StyleListTest, AnEntryReplacesTheWholeFieldOnEverySelectedWidget) {
    const ListCase& c = GetParam();
    Open(c.kind, c.page);
    // The page loads from the first widget, so the second is given its style separately.
    SetStyle(second, WS_VISIBLE | c.field);
    ReloadShown(WS_VISIBLE | c.field);
    Choose(c.list, c.index);
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE | c.written, StyleOf(widget));
    // Loads the written style afresh, so the entry is worked out from the bits and is not the
    // choice left in the list.
    ReloadShown(WS_VISIBLE | c.written);
    EXPECT_EQ(c.shown, Chosen(c.list));
}

INSTANTIATE_TEST_SUITE_P(Pages, StyleListTest, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

// A style and the entry it has to show, for reading alone. It covers combinations that no entry
// writes, such as both attachment bits together.
struct ReadCase {
    const char* name;
    int kind;
    int page;
    int list;
    int style;
    int shown;
};

// Both tick bits read as both sides, both attachment bits as left.
const ReadCase kReadings[] = {
    {"TicksBothBits", zvkind::Trackbar, TrackbarPage, IDC_TICK_POINT, TBS_BOTH | TBS_TOP, 0},
    {"AttachedBothBits", zvkind::UpDown, UpDownPage, IDC_ATTACHMENT, UDS_ALIGNLEFT | UDS_ALIGNRIGHT, 1},
    {"UpDownHorizontalBit", zvkind::UpDown, UpDownPage, IDC_ORIENTATION, UDS_HORZ, 0},
    {"UpDownNoBit", zvkind::UpDown, UpDownPage, IDC_ORIENTATION, 0, 1},
};

class StyleReadTest : public ActionPageTest, public ::testing::WithParamInterface<ReadCase> {};

// Only the first widget's style is set here, and nothing is chosen or written.
TEST_P(StyleReadTest, AStoredFieldShowsItsEntry) {
    const ReadCase& c = GetParam();
    Open(c.kind, c.page);
    ReloadShown(WS_VISIBLE | c.style);
    EXPECT_EQ(c.shown, Chosen(c.list));
}

INSTANTIATE_TEST_SUITE_P(Pages, StyleReadTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the property ids down from the widget's node and then the callback and value that hold a
// literal. The path is a copy, so adding the two ids does not change the caller's case.
stobject* LiteralAt(CZVUsedWidget* widget, std::vector<int> path) {
    path.push_back(Callback);
    path.push_back(Value);
    stobject* item = widget->GetNode();
    // A missing step turns the item null and the rest of the path is passed over, so null means
    // "no literal" wherever the path breaks off.
    for (int id : path)
        item = item ? zvf_get_prop(item, id) : nullptr;
    return item;
}

// The selection edits and labels are enabled while the selection box is checked, and the tick
// point list while the ticks box is. The ticks box starts checked and the selection box unchecked,
// so the same click has opposite effects on the two groups.
TEST_F(ActionPageTest, TheTrackbarsSelectionAndPointFollowTheirBoxes) {
    Open(zvkind::Trackbar, TrackbarPage);
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_SELECTION_START)));
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_TO_LABEL)));
    EXPECT_TRUE(::IsWindowEnabled(Control(IDC_TICK_POINT)));
    // Typed while the edit is still disabled, which messages allow. The value is looked up at the
    // end, after the box has been switched on and off again.
    Type(IDC_SELECTION_START, "3");
    Click(IDC_SHOW_SELECTION);
    EXPECT_TRUE(::IsWindowEnabled(Control(IDC_SELECTION_END)));
    EXPECT_TRUE(::IsWindowEnabled(Control(IDC_FROM_LABEL)));
    Click(IDC_SHOW_TICKS);
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_TICK_POINT)));
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_POINT_LABEL)));
    Click(IDC_SHOW_SELECTION);
    Click(IDC_SHOW_TICKS);
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_SELECTION_START)));
    EXPECT_TRUE(::IsWindowEnabled(Control(IDC_TICK_POINT)));
    EXPECT_NE(nullptr, LiteralAt(first, {Properties, TrackbarGroup, zvid::Selection, RangeMin}))
        << "a hidden selection keeps its values";
}

// One edit and the path of property ids under the widget's node where its value is kept; LiteralAt
// adds the ids of the literal itself.
struct EditCase {
    const char* name;
    int kind;
    int page;
    int id;
    std::vector<int> path;
};

// The date and time parts have consecutive ids in the order of the table below, from the year at
// 166 to the milliseconds at 166 + 7 = 173.
constexpr int kYear = 166;
const EditCase kEdits[] = {
    {"TrackbarMin",
     zvkind::Trackbar,
     TrackbarPage,
     IDC_RANGE_MIN,
     {Properties, TrackbarGroup, Range, RangeMin}},
    {"TrackbarMax",
     zvkind::Trackbar,
     TrackbarPage,
     IDC_RANGE_MAX,
     {Properties, TrackbarGroup, Range, RangeMax}},
    {"TrackbarFrom",
     zvkind::Trackbar,
     TrackbarPage,
     IDC_SELECTION_START,
     {Properties, TrackbarGroup, zvid::Selection, RangeMin}},
    {"TrackbarTo",
     zvkind::Trackbar,
     TrackbarPage,
     IDC_SELECTION_END,
     {Properties, TrackbarGroup, zvid::Selection, RangeMax}},
    {"TreeViewItem",
     zvkind::TreeView,
     TreeViewPage,
     IDC_SELECTED_TREE_ITEM,
     {Properties, TreeViewGroup, SelectedItem}},
    {"UpDownMin", zvkind::UpDown, UpDownPage, IDC_RANGE_MIN, {Properties, UpDownGroup, Range, RangeMin}},
    {"UpDownMax", zvkind::UpDown, UpDownPage, IDC_RANGE_MAX, {Properties, UpDownGroup, Range, RangeMax}},
    {"ProgressMin",
     zvkind::Progress,
     ProgressPage,
     IDC_RANGE_MIN,
     {Properties, ProgressGroup, Range, RangeMin}},
    {"ProgressMax",
     zvkind::Progress,
     ProgressPage,
     IDC_RANGE_MAX,
     {Properties, ProgressGroup, Range, RangeMax}},
    {"Year", zvkind::DateTime, DateTimePage, IDC_YEAR, {Action, kYear}},
    {"Month", zvkind::DateTime, DateTimePage, IDC_MONTH, {Action, kYear + 1}},
    {"DayOfWeek", zvkind::DateTime, DateTimePage, IDC_DAY_OF_WEEK, {Action, kYear + 2}},
    {"Day", zvkind::DateTime, DateTimePage, IDC_DAY, {Action, kYear + 3}},
    {"Hour", zvkind::DateTime, DateTimePage, IDC_HOUR, {Action, kYear + 4}},
    {"Minute", zvkind::DateTime, DateTimePage, IDC_MINUTE, {Action, kYear + 5}},
    {"Second", zvkind::DateTime, DateTimePage, IDC_SECOND, {Action, kYear + 6}},
    {"Milliseconds", zvkind::DateTime, DateTimePage, IDC_MILLISECONDS, {Action, kYear + 7}},
};

class DropEditTest : public ActionPageTest, public ::testing::WithParamInterface<EditCase> {};

// A number beyond 32 bits, or no number, is refused with a message before anything is stored.
TEST_P(DropEditTest, AnIntegerTypedIsTheFirstWidgetsLiteralAndAnythingElseIsRefused) {
    const EditCase& c = GetParam();
    Open(c.kind, c.page);
    // Records the message boxes raised while it is in scope, so it has to exist before the first
    // refused text.
    zvtest::MessageBoxHook boxes;
    Type(c.id, "12");
    stobject* literal = LiteralAt(first, c.path);
    ASSERT_NE(nullptr, literal);
    EXPECT_EQ(12, PropertyServer::GetPropInt(literal));
    // An edit writes to the first selected widget only, unlike the boxes and lists.
    EXPECT_EQ(nullptr, LiteralAt(second, c.path));
    EXPECT_TRUE(document.IsModified());
    // The 12 stored above is gone once "twelve" is refused: a refused text leaves the property
    // without a literal, not with its former value. The other two texts are "99999999999", beyond
    // 32 bits, and "1.5", not an integer.
    for (const char* refused : {"twelve", "99999999999", "1.5"}) {
        SCOPED_TRACE(refused);
        Type(c.id, refused);
        EXPECT_EQ(nullptr, LiteralAt(first, c.path));
    }
    EXPECT_EQ(3u, boxes.Boxes().size());
    // Stores a value first, so that emptying the edit has something to remove.
    Type(c.id, "7");
    Type(c.id, "");
    EXPECT_EQ(nullptr, LiteralAt(first, c.path)) << "emptied, the value is removed";
    EXPECT_EQ(3u, boxes.Boxes().size()) << "without a message";
    Type(c.id, "5");
    // The last widget given is the page's first, so this order makes the second widget the one
    // shown. It has no value of its own, and the 5 typed for the other one must not stay in the
    // edit.
    Select({first, second});
    CString shown;
    Page()->GetDlgItem(c.id)->GetWindowText(shown);
    EXPECT_EQ("", std::string(shown)) << "the edit shows the new first widget's value";
}

INSTANTIATE_TEST_SUITE_P(Pages, DropEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// One event tree and the mouse event whose action list it shows.
struct TreeCase {
    const char* name;
    int kind;
    int page;
    int tree;
    int event;
};

const TreeCase kTrees[] = {
    {"TrackbarClick", zvkind::Trackbar, TrackbarPage, IDC_CLICK_TREE, OnClick},
    {"UpDownClick", zvkind::UpDown, UpDownPage, IDC_CLICK_TREE, OnClick},
    {"TreeViewClick", zvkind::TreeView, TreeViewPage, IDC_ITEM_CLICK_TREE, OnClick},
    {"TreeViewDoubleClick", zvkind::TreeView, TreeViewPage, IDC_ITEM_DOUBLE_CLICK_TREE, OnDoubleClick},
};

class EventTreeTest : public ActionPageTest, public ::testing::WithParamInterface<TreeCase> {};

// One call added to the first widget's list gives one line in the tree. With the order of the
// selection turned round, the other widget comes first, and its empty list has to clear the tree.
TEST_P(EventTreeTest, TheTreeShowsTheFirstWidgetsActions) {
    const TreeCase& c = GetParam();
    Open(c.kind, c.page);
    stobject* list = PropertyServer::GetProp3(first->GetNode(), Actions, Mouse, c.event);
    // The action list is expected to exist in a newly placed widget, before anything is added to
    // it.
    ASSERT_NE(nullptr, list);
    zvtest::ActionList(list).Call({zvtest::Procedure("CUSTOMER", "pressed", "()V")});
    Page()->LoadProperties();
    HWND tree = Control(c.tree);
    EXPECT_EQ(1, static_cast<int>(::SendMessageA(tree, TVM_GETCOUNT, 0, 0)));
    Select({first, second});
    EXPECT_EQ(0, static_cast<int>(::SendMessageA(tree, TVM_GETCOUNT, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(Pages, EventTreeTest, ::testing::ValuesIn(kTrees),
                         [](const auto& info) { return std::string(info.param.name); });

// This box has no style bit: a click leaves both widgets at WS_VISIBLE, and the state lives in the
// page object.
TEST_F(ActionPageTest, UseBitmapsIsKeptByThePageAlone) {
    Open(zvkind::TreeView, TreeViewPage);
    EXPECT_FALSE(Checked(IDC_USE_BITMAPS));
    Click(IDC_USE_BITMAPS);
    EXPECT_EQ(WS_VISIBLE, StyleOf(first));
    EXPECT_EQ(WS_VISIBLE, StyleOf(second));
    // Takes the box into the page's member, then loads and shows again; the box stays checked only
    // if loading leaves that member alone.
    Page()->UpdateData(TRUE);
    Page()->LoadProperties();
    Page()->UpdateData(FALSE);
    EXPECT_TRUE(Checked(IDC_USE_BITMAPS));
}

class DateTimePageTest : public ActionPageTest {
protected:
    // Opens the page while the fixture is being constructed, so the test bodies can begin with
    // ReloadShown.
    DateTimePageTest() { Open(zvkind::DateTime, DateTimePage); }
};

// The three formats exclude each other, so the test checks all of them and expects exactly one to
// be checked.
const int kFormats[] = {IDC_TIME_FORMAT, IDC_SHORT_DATE_FORMAT, IDC_LONG_DATE_FORMAT};

// In these styles 0x1 is the up-down bit, 0x4 the long date and 0x9 the time, which includes the
// up-down bit. The time format wins when its bits are there, so 0xD shows time although 0x4 is set
// too, while 0x1 alone is a short date with up-down.
TEST_F(DateTimePageTest, TheStoredStyleShowsItsFormatAndOptions) {
    const struct {
        int style;
        int format;
        bool upDown;
    } cases[] = {{0x9, IDC_TIME_FORMAT, true},        {0x4, IDC_LONG_DATE_FORMAT, false},
                 {0x0, IDC_SHORT_DATE_FORMAT, false}, {0x1, IDC_SHORT_DATE_FORMAT, true},
                 {0x5, IDC_LONG_DATE_FORMAT, true},   {0xD, IDC_TIME_FORMAT, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        ReloadShown(WS_VISIBLE | c.style);
        for (int format : kFormats)
            EXPECT_EQ(format == c.format, Checked(format)) << format;
        EXPECT_EQ(c.upDown, Checked(IDC_UPDOWN_STYLE));
    }
}

// A format clears the bits 0xD and then sets 0x4 for the long date, 0x9 for the time or nothing
// for the short date. So 0x2D becomes 0x20 as a short date, and 0x03 becomes 0x06 as a long date:
// the up-down bit goes and 0x2 stays.
TEST_F(DateTimePageTest, AFormatRewritesItsBitsOnEverySelectedPicker) {
    const struct {
        int before;
        int format;
        int after;
    } cases[] = {{0x21, IDC_LONG_DATE_FORMAT, 0x24},
                 {0x24, IDC_TIME_FORMAT, 0x29},
                 {0x2D, IDC_SHORT_DATE_FORMAT, 0x20},
                 {0x03, IDC_LONG_DATE_FORMAT, 0x06}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // The second picker gets the same starting style, so that one expected result holds for
        // both.
        SetStyle(second, WS_VISIBLE | c.before);
        ReloadShown(WS_VISIBLE | c.before);
        Click(c.format);
        for (CZVUsedWidget* widget : {first, second})
            EXPECT_EQ(WS_VISIBLE | c.after, StyleOf(widget));
    }
}

} // namespace
