// The plain pages of list boxes, radio buttons and panels: each check box shows its bits of the
// first selected widget and writes them to every selected one; the lists write their whole field;
// the value edits keep to the first widget.
#include "StylePageFixture.h"

#include "PropertyIds.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

using namespace zvid;
using pagestest::StylePageTest;

namespace {

// These numbers go to Open together with a widget kind, and they choose which page of the sheet a
// test works on.
enum PageBit { ListboxPage = 5, PanelPage = 9, RadioPage = 11 };

// One check box: the kind and page to open, the control's dialog id, and the style bits that its
// tick stands for.
struct CheckCase {
    const char* name;
    int kind;
    int page;
    int id;
    int bits;
};

// A control id is unique only within its page, so 1037 appears for both the list box and the
// panel. The name becomes the test's suffix and must therefore differ in each row and hold no
// spaces.
const CheckCase kChecks[] = {
    {"ListboxBorder", zvkind::Listbox, ListboxPage, 1037, 0x800000},
    {"ListboxTabStops", zvkind::Listbox, ListboxPage, 1040, 0x80},
    {"ListboxNoIntegralHeight", zvkind::Listbox, ListboxPage, 1057, 0x100},
    {"ListboxVerticalScroll", zvkind::Listbox, ListboxPage, 1038, 0x200000},
    {"ListboxHorizontalScroll", zvkind::Listbox, ListboxPage, 1039, 0x100000},
    {"ListboxMultiColumn", zvkind::Listbox, ListboxPage, 1042, 0x200},
    {"RadioPushLike", zvkind::RadioButton, RadioPage, 1052, 0x1000},
    {"RadioFlat", zvkind::RadioButton, RadioPage, 1020, 0x8000},
    {"RadioLeftText", zvkind::RadioButton, RadioPage, 1053, 0x20},
    {"RadioMultiLine", zvkind::RadioButton, RadioPage, 1019, 0x2000},
    {"PanelSunken", zvkind::Panel, PanelPage, 1060, 0x1000},
    {"PanelBorder", zvkind::Panel, PanelPage, 1037, 0x800000},
};

class PlainPageTest : public StylePageTest {
protected:
    bool Checked(int id) { return Page()->IsDlgButtonChecked(id) == BST_CHECKED; }
    // BM_CLICK acts like a mouse click, so the button itself notifies the page and the page's own
    // handler changes the widgets.
    void Click(int id) {
        ::SendDlgItemMessageA(Page()->GetSafeHwnd(), id, BM_CLICK, 0, 0);
        Pump();
    }
    // CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE a user
    // would cause is sent by hand. Without it the page would never learn of the choice.
    void Choose(int id, int index) {
        ::SendDlgItemMessageA(Page()->GetSafeHwnd(), id, CB_SETCURSEL, index, 0);
        Page()->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(Page()->GetDlgItem(id)->GetSafeHwnd()));
        Pump();
    }
    // Gives the zero-based index, or CB_ERR, which is -1, when nothing is chosen.
    int Chosen(int id) {
        return static_cast<int>(::SendDlgItemMessageA(Page()->GetSafeHwnd(), id, CB_GETCURSEL, 0, 0));
    }
    // UpdateData(FALSE) copies the page's members into its controls, so the tests that read a
    // control after a reload go through here.
    void ReloadShown(int firstStyle) {
        Reload(firstStyle);
        Page()->UpdateData(FALSE);
    }
};

class StyleCheckTest : public PlainPageTest, public ::testing::WithParamInterface<CheckCase> {};

// Only the first widget is reloaded with the bit. The first click must clear it, and the second
// must set it on both widgets, including the one that was not reloaded. Whole style words are
// compared, so a stray change to another bit fails too: for ListboxBorder the last value is
// 0x10800000.
TEST_P(StyleCheckTest, ShowsTheFirstWidgetsBitAndWritesItToEverySelectedWidget) {
    const CheckCase& c = GetParam();
    Open(c.kind, c.page);
    EXPECT_FALSE(Checked(c.id));
    ReloadShown(WS_VISIBLE | c.bits);
    EXPECT_TRUE(Checked(c.id));
    Click(c.id);
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE, StyleOf(widget));
    Click(c.id);
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE | c.bits, StyleOf(widget));
    EXPECT_TRUE(document.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Pages, StyleCheckTest, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// The selection type is a field of two bits, 0x8 and 0x800, and choosing an entry must replace
// both. LBS_SORT lies outside the field and has to survive.
TEST_F(PlainPageTest, TheListBoxSelectionTypeIsItsWholeFieldAndSortingIsShownOnly) {
    Open(zvkind::Listbox, ListboxPage);
    EXPECT_FALSE(Page()->GetDlgItem(1036)->IsWindowEnabled());
    ReloadShown(WS_VISIBLE | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | LBS_SORT);
    EXPECT_EQ(1, Chosen(1035)) << "both bits show Multiple";
    EXPECT_TRUE(Checked(1036));
    const int written[] = {0, LBS_MULTIPLESEL, LBS_EXTENDEDSEL};
    // The order starts at 2 because the list already shows 1 after the reload; this way each step
    // picks an entry other than the shown one.
    for (int index : {2, 0, 1}) {
        SCOPED_TRACE(index);
        // The second widget gets both bits back before each choice, so an old bit that was merely
        // added to would show up. For index 2 the first widget ends as 0x10000802, with its sort
        // bit, and the second as 0x10000800.
        SetStyle(second, WS_VISIBLE | LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
        Choose(1035, index);
        EXPECT_EQ(WS_VISIBLE | LBS_SORT | written[index], StyleOf(first));
        EXPECT_EQ(WS_VISIBLE | written[index], StyleOf(second));
    }
}

TEST_F(PlainPageTest, TheRadioAlignmentListsWriteTheValueTheyNameAndShowWhatIsStored) {
    Open(zvkind::RadioButton, RadioPage);
    EXPECT_EQ(-1, Chosen(1007)) << "no alignment stored";
    const struct {
        int list;
        int index;
        int field;
        int value;
    } cases[] = {{1007, 0, 0xC00, BS_TOP},  {1007, 1, 0xC00, BS_VCENTER}, {1007, 2, 0xC00, BS_BOTTOM},
                 {1008, 0, 0x300, BS_LEFT}, {1008, 1, 0x300, BS_CENTER},  {1008, 2, 0x300, BS_RIGHT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.list << " " << c.index);
        // Both widgets start with every bit of the field set. Choosing BS_TOP, 0x400, must then
        // clear 0x800 as well, while an entry that only added its bits would leave 0xC00.
        SetStyle(second, WS_VISIBLE | c.field);
        Reload(WS_VISIBLE | c.field);
        Choose(c.list, c.index);
        EXPECT_EQ(WS_VISIBLE | c.value, StyleOf(first));
        EXPECT_EQ(WS_VISIBLE | c.value, StyleOf(second));
        ReloadShown(WS_VISIBLE | c.value);
        EXPECT_EQ(c.index, Chosen(c.list)) << "read back as written";
    }
}

TEST_F(PlainPageTest, TheValueEditsKeepToTheFirstWidget) {
    Open(zvkind::Listbox, ListboxPage);
    CWnd* edit = Page()->GetDlgItem(1099);
    edit->SetWindowText("12");
    // Text set by the program does not count as typed, so the modify flag is raised by hand before
    // the page is told that the edit lost the focus.
    edit->SendMessage(EM_SETMODIFY, TRUE, 0);
    Page()->SendMessage(WM_COMMAND, MAKEWPARAM(1099, EN_KILLFOCUS),
                        reinterpret_cast<LPARAM>(edit->GetSafeHwnd()));
    Pump();
    using P = PropertyServer;
    // The typed text arrives as an integer below the Callback node of the property. The second
    // widget must not even have that node.
    stobject* value = P::GetProp5(first->GetNode(), Properties, ListBoxGroup, SelectedItem, Callback, Value);
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(12, P::GetPropInt(value));
    EXPECT_EQ(nullptr, P::GetProp4(second->GetNode(), Properties, ListBoxGroup, SelectedItem, Callback));
    // With the second widget selected alone, the edit has to be refilled from that widget, so the
    // 12 typed for the first one must be gone.
    Select({second});
    EXPECT_EQ("", std::string(static_cast<const char*>([&] {
                  CString text;
                  Page()->GetDlgItem(1099)->GetWindowText(text);
                  return text;
              }())));
}

} // namespace
