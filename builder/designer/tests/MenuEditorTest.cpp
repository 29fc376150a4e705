// The menu model, the menu strip and the menu editor over a fixture form: the items the editor
// writes, the entries' sizes and the bar's rows, the selection and its keys, the edits of the
// menu page, deleting, the shared font, and the menu the run time builds from the saved form.
#include "MenuEditorFixture.h"
#include "zvrt/zvrt30.h"

#include "FormEditorIds.h"
#include "FormFixture.h"
#include "MenuLogFont.h"
#include "FakeHost.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using designertest::EntryCaptions;
using designertest::MenuEditorForm;
using designertest::Pump;
using designertest::TextSize;
using namespace zvid;

namespace {

// A key as the keyboard sends it: what the editor reads is the scan code.
void PressKey(CEntryItem* entry, UINT scanCode) {
    // The low word of lParam is the repeat count, 1, and the scan code starts at bit 16, so
    // Delete, 83, gives 0x530001. The virtual key is 0, which a handler going by it would not
    // recognise.
    entry->SendMessage(WM_KEYDOWN, 0, static_cast<LPARAM>(scanCode) << 16 | 1);
}

// Scan codes, not virtual keys; they are meant for PressKey.
constexpr UINT kEnter = 28, kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kDelete = 83;

void Click(CEntryItem* entry) {
    // The point is in the entry's client coordinates and near its corner, so it lies inside narrow
    // entries too. The button up completes the press, leaving no entry waiting for it.
    entry->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    entry->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

const char* SelectedCaption() {
    // Static, so that the returned pointer stays good after the return. The next call overwrites
    // the text, so a result has to be compared before asking again.
    static CString caption;
    caption = CPopUpItem::GetSelectedItem() ? CPopUpItem::GetSelectedItem()->GetCaption() : CString("(none)");
    return caption;
}

// Positions count from 1, unlike the index of GetEntry, which counts from 0. The item must have
// Children and an entry at that position.
stobject* NthEntry(stobject* item, int position) {
    return zvf_item_by_position(PropertyServer::GetProp(item, Children), position);
}

} // namespace

// Opening the strip is enough to change the form: the placeholder is written at once, complete
// with style, title and its lists, before anything is edited.
TEST(MenuStrip, AnEmptyMenuShowsOnePlaceholderAndWritesItToTheForm) {
    MenuEditorForm editor;
    editor.Open();

    ASSERT_EQ(1, zvf_get_children_count(PropertyServer::GetProp(editor.menu, Children)));
    stobject* entry = NthEntry(editor.menu, 1);
    EXPECT_EQ(Entry, zvf_get_item_sign(entry));
    // Compared with the plain number and not with a constant of the model, which pins the value
    // that goes into the file.
    EXPECT_EQ(0x10000000, zvf_get_prop_int(PropertyServer::GetProp(entry, Style)));
    stobject* literal = PropertyServer::GetProp2(entry, Title, Callback);
    ASSERT_NE(nullptr, literal);
    EXPECT_EQ('L', zvf_get_prop_char(PropertyServer::GetProp(literal, FeatureKind)));
    EXPECT_STREQ("", zvf_get_prop_str(PropertyServer::GetProp(literal, Value)));
    // The lists have to exist even while they are empty, and as ordered ones.
    for (int list : {Actions, IsEnabled, IsChecked}) {
        stobject* item = PropertyServer::GetProp(entry, list);
        ASSERT_NE(nullptr, item) << list;
        EXPECT_EQ(OrderedTag, zvf_get_item_tag(item)) << list;
    }

    const int textHeight = CMenuBar::Metrics().textHeight;
    ASSERT_EQ(1, editor.Bar().GetEntryCount());
    // The placeholder has a fixed width of 30 and the height of the text. The bar keeps 4 above
    // and 4 below its row, which makes the 8 in its height.
    EXPECT_EQ(CSize(30, textHeight), editor.Bar().GetEntry(0)->GetSize());
    EXPECT_EQ(CPoint(8, 4), editor.Bar().GetEntry(0)->GetPosition());
    EXPECT_EQ(textHeight + 8, editor.strip->GetBarHeight());
}

// Covers the three sources of a caption: a literal, a chain of attributes joined by dots, and a
// missing title, which reads as empty text.
TEST(MenuStrip, CaptionsAreLiteralTextsOrFeaturePathsAndEmptyWithoutATitle) {
    MenuEditorForm editor;
    CDataItem root(editor.menu);
    CDataItem* literal = root.AddItem(0, "&Open");
    EXPECT_STREQ("&Open", literal->GetCaption());
    literal->SetCaption("&Close");
    EXPECT_STREQ("&Close", literal->GetCaption());
    EXPECT_EQ(1, zvf_get_children_count(PropertyServer::GetProp(literal->GetItem(), Title)))
        << "a new caption replaces the old one";

    // The chain leads from CUSTOMER through its document to the name of that, and the caption
    // shows the attributes without the class they start from: "document.name".
    CDataItem* bound = root.AddItem(0, "");
    zvtest::Widget(bound->GetItem())
        .SetValue({Title}, zvtest::Chain{zvtest::Attribute("CUSTOMER", "document", "LDOCUMENT;"),
                                         zvtest::Attribute("DOCUMENT", "name", "Ljava/lang/String;")});
    EXPECT_STREQ("document.name", bound->GetCaption());

    CDataItem* untitled = root.AddItem(0, "");
    zvf_delete_property(PropertyServer::GetProp(untitled->GetItem(), Title));
    EXPECT_STREQ("", untitled->GetCaption());
    zvf_delete_property(PropertyServer::GetProp(untitled->GetItem(), Style));
    EXPECT_EQ(0, untitled->GetFlags()) << "a missing Style reads as 0";
    // Setting the flags has to create the Style property that was deleted above.
    untitled->SetFlags(CDataItem::kChecked);
    EXPECT_EQ(CDataItem::kChecked, zvf_get_prop_int(PropertyServer::GetProp(untitled->GetItem(), Style)));
}

// The same entries are put on the bar and into a submenu, since an entry is measured differently
// in each. A text 20 wide takes 20 on the bar and 46 in the submenu.
TEST(MenuStrip, EntriesTakeTheirSizeFromCaptionAndFlags) {
    MenuEditorForm editor;
    CDataItem root(editor.menu);
    // A fixed height of 0 stands for the menu font's text height.
    struct Case {
        int flags;
        const char* caption;
        const char* measured; // the text measured, or null for the fixed sizes
        CSize bar, vertical;
    };
    // A single ampersand marks the mnemonic and takes no room, whereas a double one shows as one,
    // which is why the measured texts differ from the captions. A separator is narrow on the bar,
    // 5 by the text height, and flat in a submenu, 26 by 5.
    const Case cases[] = {
        {0, "&File", "File", {}, {}},
        {0, "Save && Close", "Save & Close", {}, {}},
        {CDataItem::kPlaceholder, "", nullptr, {30, 0}, {26, 0}},
        {CDataItem::kSeparator, "", nullptr, {5, 0}, {26, 5}},
        {0, "", nullptr, {10, 0}, {26, 0}},
    };
    // The popup is added before the cases, so on the bar case i is entry i + 1, while in the
    // submenu it is entry i.
    CDataItem* popup = root.AddItem(CDataItem::kPopup, "&Popup");
    for (const Case& c : cases) {
        root.AddItem(c.flags, c.caption);
        popup->AddItem(c.flags, c.caption);
    }
    editor.Open();
    // The submenu's entries have windows to measure once their popup is selected.
    editor.Bar().Select(editor.Bar().GetEntry(0), false);
    CPopUpItem* child = editor.Bar().GetChild();
    ASSERT_NE(nullptr, child);

    const int textHeight = CMenuBar::Metrics().textHeight;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string("caption \"") + c.caption + "\" flags " + std::to_string(c.flags));
        auto fixed = [textHeight](CSize size) { return CSize(size.cx, size.cy ? size.cy : textHeight); };
        const CSize text = c.measured ? TextSize(c.measured) : CSize();
        const CSize bar = c.measured ? text : fixed(c.bar);
        const CSize vertical = c.measured ? CSize(text.cx + 26, text.cy) : fixed(c.vertical);
        EXPECT_EQ(bar, editor.Bar().GetEntry(i + 1)->MeasureSize());
        EXPECT_EQ(vertical, child->GetEntry(i)->MeasureSize());
    }
    // MeasureSize gives what an entry needs by itself, GetSize what the layout gave it. In the
    // submenu the widths are evened out to the largest need.
    int widest = 0;
    for (int i = 0; i < child->GetEntryCount(); ++i)
        widest = std::max(widest, static_cast<int>(child->GetEntry(i)->MeasureSize().cx));
    for (int i = 0; i < child->GetEntryCount(); ++i)
        EXPECT_EQ(widest, child->GetEntry(i)->GetSize().cx)
            << "a submenu's entries are as wide as its widest";
    // Around its entries the submenu adds 8 in width and a dialog frame on both sides.
    EXPECT_EQ(widest + 8 + 2 * ::GetSystemMetrics(SM_CXDLGFRAME), child->GetRect().Width());
}

// The number of rows depends on the system's menu font, so the test counts them from the entries'
// positions and derives the expected height from that count.
TEST(MenuStrip, ABarTooNarrowWrapsIntoRowsAndAsksTheOwnerToFitItsHeight) {
    MenuEditorForm editor(90);
    CDataItem root(editor.menu);
    for (const char* caption : {"&File", "&Edit", "&View", "&Window", "&Help"})
        root.AddItem(0, caption);
    editor.Open();
    // The owner's count is read after the queue has been emptied, so that a posted request to fit
    // the height is included.
    Pump();
    const int textHeight = CMenuBar::Metrics().textHeight;
    CPopUpItem& bar = editor.Bar();

    int rows = 1;
    // An entry with the same top as the one before it shares its row and must end within the 90
    // pixels. An entry that begins a row is checked for its place alone, as it may be wider than
    // the bar.
    for (int i = 1; i < bar.GetEntryCount(); ++i) {
        const CRect entry = bar.GetEntry(i)->GetEntryRect();
        if (entry.top == bar.GetEntry(i - 1)->GetEntryRect().top) {
            EXPECT_LE(entry.right, 90) << "entry " << i << " shares a row only where it fits";
            continue;
        }
        ++rows;
        EXPECT_EQ(8, entry.left) << "entry " << i << " starts a row";
        EXPECT_EQ(bar.GetEntry(i - 1)->GetEntryRect().top + 4 + textHeight, entry.top);
    }
    // Without a second row the loop above would have proved nothing about wrapping.
    ASSERT_GT(rows, 1);
    // With a text height of 16, three rows would give 16 + 8 + 2 * (4 + 16) = 64.
    EXPECT_EQ(textHeight + 8 + (rows - 1) * (4 + textHeight), editor.strip->GetBarHeight());
    EXPECT_EQ(1, editor.owner.Count(ID_FIT_HEIGHT));

    // At 900 wide the entries fit into one row again. The height changes, so the owner is asked a
    // second time.
    editor.owner.MoveWindow(40, 40, 900, 300);
    editor.strip->Relayout();
    Pump();
    EXPECT_EQ(textHeight + 8, editor.strip->GetBarHeight());
    EXPECT_EQ(2, editor.owner.Count(ID_FIT_HEIGHT));
    editor.strip->Relayout();
    Pump();
    EXPECT_EQ(2, editor.owner.Count(ID_FIT_HEIGHT)) << "the same height asks nothing";
}

// The selection is shared by the bar and its submenus and read through static functions of
// CPopUpItem, so these checks need no particular menu in hand.
TEST(MenuStrip, SelectingOpensSubmenusAndTheArrowKeysWalkThroughThem) {
    MenuEditorForm editor;
    editor.WriteFileEditHelp();
    editor.Open();
    CEntryItem* file = editor.BarEntry("&File");
    ASSERT_NE(nullptr, file);

    Click(file);
    EXPECT_STREQ("&File", SelectedCaption());
    EXPECT_EQ(1, editor.owner.Count(ID_CLEAR_SELECTION)) << "the owner clears its widget selection";
    CPopUpItem* submenu = editor.Bar().GetChild();
    ASSERT_NE(nullptr, submenu);
    // Open, Save and the placeholder, which counts as an entry.
    EXPECT_EQ(3, submenu->GetEntryCount());
    // The submenu starts at the left edge of its entry and one pixel below its bottom.
    EXPECT_EQ(CPoint(file->GetPosition().x, file->GetPosition().y + file->GetSize().cy + 1),
              submenu->GetRect().TopLeft());
    Click(file);
    EXPECT_EQ(1, editor.owner.Count(ID_CLEAR_SELECTION)) << "a click on the selected entry changes nothing";

    Click(editor.BarEntry("&Edit"));
    EXPECT_EQ(nullptr, editor.Bar().GetChild()) << "a popup without entries opens nothing";

    struct Step {
        const char* from;
        bool inSubmenu;
        UINT key;
        const char* selected;
    };
    // The steps form one walk: each starts at the entry the last one selected. Up from the first
    // entry of a submenu returns to the bar, left and right in a submenu go to the neighbour of
    // its popup, and up on the bar changes nothing.
    const Step steps[] = {
        {"&Edit", false, kLeft, "&File"},  {"&File", false, kDown, "&Open"},
        {"&Open", true, kDown, "&Save"},   {"&Save", true, kUp, "&Open"},
        {"&Open", true, kUp, "&File"},     {"&File", false, kRight, "&Edit"},
        {"&Edit", false, kRight, "&Help"}, {"&Help", false, kDown, "&About"},
        {"&About", true, kLeft, "&Edit"},  {"&Edit", false, kUp, "&Edit"},
        {"&Edit", false, kLeft, "&File"},  {"&File", false, kDown, "&Open"},
        {"&Open", true, kRight, "&Edit"},
    };
    Click(editor.BarEntry("&Edit"));
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.from) + " key " + std::to_string(step.key));
        // Looked up anew at each step, because moving along the bar closes one submenu and may
        // open another. If none is open, the null menu gives a null entry, which the assertion
        // catches.
        CPopUpItem* menu = step.inSubmenu ? editor.Bar().GetChild() : &editor.Bar();
        CEntryItem* entry = designertest::EntryCaptioned(menu, step.from);
        ASSERT_NE(nullptr, entry);
        PressKey(entry, step.key);
        EXPECT_STREQ(step.selected, SelectedCaption());
    }
    EXPECT_EQ(::GetFocus(), CPopUpItem::GetSelectedEntry()->GetSafeHwnd()) << "the selection takes the focus";

    // The walk may have sent this command already, so the checks below count from here.
    const int shown = editor.owner.Count(ID_SHOW_PROPERTIES);
    PressKey(CPopUpItem::GetSelectedEntry(), kEnter);
    EXPECT_EQ(shown + 1, editor.owner.Count(ID_SHOW_PROPERTIES));
    // The walk ended at "&Edit", so the double click has to move the selection to "&File" as well
    // as ask for the properties.
    editor.Bar().GetEntry(0)->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_STREQ("&File", SelectedCaption());
    EXPECT_EQ(shown + 2, editor.owner.Count(ID_SHOW_PROPERTIES));

    ASSERT_NE(nullptr, editor.Bar().GetChild());
    // Two pixels from the right edge of the bar, past its last entry.
    editor.Bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(editor.Bar().GetRect().Width() - 2, 2));
    EXPECT_EQ(nullptr, CPopUpItem::GetSelectedItem()) << "a click on the bar beside its entries";
    EXPECT_EQ(nullptr, editor.Bar().GetChild());
    Click(editor.BarEntry("&Help"));
    // Closing from outside has the same effect as the click beside the entries: no selection and
    // no submenu.
    editor.strip->CloseAll();
    EXPECT_EQ(nullptr, CPopUpItem::GetSelectedItem());
    EXPECT_EQ(nullptr, editor.Bar().GetChild());
}

// What the menu page does: it writes the selected entry's caption or flags, then lets the strip
// apply the edit.
TEST(MenuStrip, EditsOfTheSelectedEntryMakeEntriesAndSubmenus) {
    MenuEditorForm editor;
    editor.WriteFileEditHelp();
    editor.Open();
    EXPECT_EQ(nullptr, editor.strip->GetSelectedItem());

    // Entry 3 is the placeholder, after File, Edit and Help.
    editor.Bar().Select(editor.Bar().GetEntry(3), false);
    ASSERT_TRUE(editor.strip->GetSelectedItem()->IsPlaceholder());
    editor.strip->GetSelectedItem()->SetCaption("&Window");
    // A placeholder that was given a caption becomes an ordinary entry, and a new placeholder is
    // added behind it. The selection stays on the entry that was edited.
    editor.strip->UpdateSelectedEntry();
    EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "&Help", "&Window", "(placeholder)"}),
              EntryCaptions(editor.menu));
    EXPECT_EQ(5, editor.Bar().GetEntryCount());
    EXPECT_STREQ("&Window", SelectedCaption());

    editor.Bar().Select(editor.BarEntry("&Edit"), false);
    // Nothing was edited here; the update alone gives a popup without entries its placeholder.
    editor.strip->UpdateSelectedEntry();
    CDataItem* edit = editor.strip->GetSelectedItem();
    EXPECT_EQ((std::vector<std::string>{"(placeholder)"}), EntryCaptions(edit->GetItem()))
        << "a popup gets the placeholder of its submenu";
    ASSERT_NE(nullptr, editor.Bar().GetChild());
    EXPECT_EQ(1, editor.Bar().GetChild()->GetEntryCount());

    editor.Bar().Select(editor.BarEntry("&File"), false);
    CDataItem* file = editor.strip->GetSelectedItem();
    // Clearing the flags ends the popup. The model then has no children, but the items under it
    // remain in the form, so turning it back into a popup brings them back.
    file->SetFlags(0);
    editor.strip->UpdateSelectedEntry();
    EXPECT_EQ(nullptr, editor.Bar().GetChild());
    EXPECT_EQ(0, file->GetChildCount());
    EXPECT_EQ(3u, EntryCaptions(file->GetItem()).size()) << "the sub-entries' items stay";
    file->SetFlags(CDataItem::kPopup);
    editor.strip->UpdateSelectedEntry();
    EXPECT_EQ((std::vector<std::string>{"&Open", "&Save", "(placeholder)"}), EntryCaptions(file->GetItem()))
        << "a popup again shows the entries it kept, with no second placeholder";
    ASSERT_NE(nullptr, editor.Bar().GetChild());
    EXPECT_EQ(3, editor.Bar().GetChild()->GetEntryCount());
}

// The selection goes to the entry after the deleted one, or to the one before it if what follows
// is the placeholder. The test meets both cases, once in a submenu and once on the bar.
TEST(MenuStrip, DeletingRemovesTheEntryWithItsActionsAndSelectsANeighbour) {
    MenuEditorForm editor;
    editor.WriteFileEditHelp();
    // This is "&Save", the second entry of "&File"; it gets its action before the strip opens and
    // reads the items.
    zvtest::MenuEntryActions(NthEntry(NthEntry(editor.menu, 1), 2))
        .Call({zvtest::Procedure("CUSTOMER", "save", "()V")});
    editor.Open();
    Click(editor.BarEntry("&File"));
    CPopUpItem* submenu = editor.Bar().GetChild();
    Click(designertest::EntryCaptioned(submenu, "&Save"));
    // Taken after the clicks, which send the same command, so that the comparison below sees what
    // the deletion itself sent.
    const int cleared = editor.owner.Count(ID_CLEAR_SELECTION);

    PressKey(designertest::EntryCaptioned(submenu, "&Save"), kDelete);
    stobject* fileItem = NthEntry(editor.menu, 1);
    EXPECT_EQ((std::vector<std::string>{"&Open", "(placeholder)"}), EntryCaptions(fileItem));
    // Fetched again, as the deletion may have replaced the submenu's window.
    submenu = editor.Bar().GetChild();
    ASSERT_NE(nullptr, submenu) << "the menu of the deleted entry stays open";
    EXPECT_EQ(2, submenu->GetEntryCount());
    EXPECT_STREQ("&Open", SelectedCaption()) << "the entry before it, the one after being the placeholder";
    EXPECT_GT(editor.owner.Count(ID_CLEAR_SELECTION), cleared);

    // Entry 1 is now the placeholder. Deleting it has no effect, so there is always a place to
    // type a new entry.
    PressKey(submenu->GetEntry(1), kDelete);
    EXPECT_EQ(2u, EntryCaptions(fileItem).size()) << "the placeholder stays";

    Click(editor.BarEntry("&Edit"));
    // The command does the same as the Delete key, here to a popup on the bar.
    editor.BarEntry("&Edit")->SendMessage(WM_COMMAND, 390, 0);
    EXPECT_EQ((std::vector<std::string>{"&File", "&Help", "(placeholder)"}), EntryCaptions(editor.menu));
    EXPECT_STREQ("&Help", SelectedCaption()) << "the entry after it";
}

// The font lives as long as any strip does. The counts are exact, so the test relies on no other
// strip being open in the process.
TEST(MenuStrip, TheMenuFontIsSharedFromTheFirstStripToTheLast) {
    // Held by pointer so that the first strip can be destroyed while the second still exists.
    auto first = std::make_unique<MenuEditorForm>();
    first->Open();
    const HFONT font = CMenuBar::Metrics().font;
    ASSERT_NE(nullptr, font);
    LOGFONTA made{};
    ASSERT_NE(0, ::GetObjectA(font, sizeof made, &made));
    LOGFONTA expected = DefaultMenuLogFont();
    // Starts from the defaults and lets the reading replace what it finds, so the expectation
    // holds on desktops with different menu fonts.
    ReadMenuLogFont(expected);
    EXPECT_EQ(expected.lfHeight, made.lfHeight);
    EXPECT_EQ(expected.lfCharSet, made.lfCharSet);
    EXPECT_STREQ(expected.lfFaceName, made.lfFaceName);
    EXPECT_GT(CMenuBar::Metrics().textHeight, 0);

    auto second = std::make_unique<MenuEditorForm>();
    second->Open();
    EXPECT_EQ(2, CMenuBar::StripCount());
    first.reset();
    EXPECT_EQ(font, CMenuBar::Metrics().font) << "the second strip keeps it";
    // Comparing handles would not notice a deleted font; GetObject fails on one and returns 0.
    EXPECT_NE(0, ::GetObjectA(font, sizeof made, &made));
    second.reset();
    EXPECT_EQ(0, CMenuBar::StripCount());
    EXPECT_EQ(nullptr, CMenuBar::Metrics().font);
}

namespace {

// What a real Windows menu shows, as plain values that outlive the menu. The comparison goes down
// through the submenus by way of the vector's own.
struct ShownItem {
    std::string text;
    UINT state;
    std::vector<ShownItem> items;
    bool operator==(const ShownItem& other) const {
        return text == other.text && state == other.state && items == other.items;
    }
};

// Stands in the same namespace as its type so that GoogleTest finds it. The states are printed in
// hexadecimal, and the stream is set back to decimal afterwards.
void PrintTo(const ShownItem& item, std::ostream* out) {
    *out << "{\"" << item.text << "\" " << std::hex << item.state << std::dec;
    for (const ShownItem& sub : item.items) {
        *out << " ";
        PrintTo(sub, out);
    }
    *out << "}";
}

std::vector<ShownItem> ShownItems(HMENU menu) {
    std::vector<ShownItem> items;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        // The buffer starts empty, so a separator, which has no text, gives an empty string.
        // Longer texts are cut to 63 characters.
        char text[64] = "";
        ::GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        // For an item with a submenu GetMenuState puts the number of its entries into the high
        // byte: "&File" with three entries gives 0x310. The mask takes that away, and the state
        // compares as 0.
        const UINT state = ::GetMenuState(menu, i, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED | MF_SEPARATOR);
        // Null for an item without a submenu, which ends the recursion.
        HMENU sub = ::GetSubMenu(menu, i);
        items.push_back({text, state, sub ? ShownItems(sub) : std::vector<ShownItem>{}});
    }
    return items;
}

// The run time's form is a dialog window of the thread.
BOOL CALLBACK FindFormWindow(HWND window, LPARAM found) {
    char name[16] = "";
    ::GetClassNameA(window, name, sizeof name);
    // "#32770" is the window class of Windows dialogs. Returning FALSE stops the enumeration at
    // the first visible one.
    if (::IsWindowVisible(window) && lstrcmpA(name, "#32770") == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

// The editor writes what the run time reads: the form saved after these edits, shown through
// zvrt30 for a program over the fake host, has these entries in this order, its states asked of
// the program.
TEST(MenuStrip, TheSavedMenuIsTheMenuBarOfTheFormAtRunTime) {
    MenuEditorForm editor;
    editor.Open();
    // As the menu page does: the selected entry's caption and type, then the strip's update.
    auto type = [&](CPopUpItem* menu, int index, const char* caption, int flags) {
        menu->Select(menu->GetEntry(index), false);
        CDataItem* entry = editor.strip->GetSelectedItem();
        entry->SetCaption(caption);
        entry->SetFlags(entry->GetFlags() | flags);
        editor.strip->UpdateSelectedEntry();
        return entry;
    };
    CPopUpItem& bar = editor.Bar();
    type(&bar, 0, "&File", CDataItem::kPopup);
    // Making "&File" a popup opened its submenu, which so far holds just a placeholder at index 0.
    CPopUpItem* file = bar.GetChild();
    ASSERT_NE(nullptr, file);
    CDataItem* open = type(file, 0, "&Open", 0);
    type(file, 1, "", CDataItem::kSeparator);
    CDataItem* close = type(file, 2, "&Close", 0);
    type(&bar, 1, "&Help", 0);
    // The check mark of "&Open" depends on ready and the enabling of "&Close" on locked. The
    // program sets ready to true and leaves locked unset, so one shows checked and the other
    // grayed.
    zvtest::WriteChain(PropertyServer::GetProp(open->GetItem(), IsChecked),
                       {zvtest::Attribute("CUSTOMER", "ready", "Z")});
    zvtest::WriteChain(PropertyServer::GetProp(close->GetItem(), IsEnabled),
                       {zvtest::Attribute("CUSTOMER", "locked", "Z")});
    // The form's enter event is the moment at which the test can look at the menu, since the form
    // is then on the screen.
    editor.form.FormItem().Event(General, OnEnter).Call({zvtest::Procedure("CUSTOMER", "enter", "()V")});
    zvtest::ScratchFolder folder;
    const std::string path = folder.File("menus.zvf");
    editor.form.File().SaveAs(path);

    using namespace zvhost;
    FakeHost host(HostKind::Java);
    std::vector<ShownItem> shown;
    host.DefineClass("bk/zvlocal/DisplayManager").AddStaticField("curObject", "Ljava/lang/Object;");
    host.DefineClass("CUSTOMER")
        .AddField("ready", "Z")
        .AddField("locked", "Z")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I")
        // Cancelled by its window, which needs no activation the desktop may not give it.
        .AddMethod("enter", "()V", [&shown](FakeHost&, jobject, const jvalue*) {
            HWND form = nullptr;
            ::EnumThreadWindows(::GetCurrentThreadId(), FindFormWindow, reinterpret_cast<LPARAM>(&form));
            // Without a window nothing is recorded, and the comparison at the end fails on an
            // empty list.
            if (!form)
                return ZeroCell();
            if (HMENU bar = ::GetMenu(form))
                shown = ShownItems(bar);
            ::PostMessageA(form, WM_COMMAND, IDCANCEL, 0);
            return ZeroCell();
        });
    jobject customer = host.NewObject("CUSTOMER");
    host.SetFieldValue(customer, "ready", MakeBoolean(true));
    zvtest::MessageBoxHook boxes(true);
    Java_bk_zvlocal_DisplayManager_init(host.Env(), host.ClassHandle("bk/zvlocal/DisplayManager"));
    zvrt_add_res_file(path.c_str());
    char className[] = "CUSTOMER";
    // Does not return until the form is closed, so the procedure above has to both read the menu
    // and cancel the form while this call is running.
    EXPECT_EQ(0, zvrt_display_form(customer, className, 1));

    const std::vector<ShownItem> expected = {
        {"&File", 0, {{"&Open", MF_CHECKED, {}}, {"", MF_SEPARATOR, {}}, {"&Close", MF_GRAYED, {}}}},
        {"&Help", 0, {}},
    };
    // Both the bar and the submenu end in a placeholder in the file, and neither appears here.
    EXPECT_EQ(expected, shown) << "the placeholders are not shown";
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
    EXPECT_TRUE(host.Faults().empty());
}
