// The property sheet's page selection: which pages a selection gets, in which tab order, and the
// frame's caption.
#include "SheetFixture.h"

#include "CAbstractWidget.h"
#include "CWidgetKinds.h"
#include "CWidgetSelection.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using pagestest::SheetTest;
using namespace zvid;

namespace {

// Works with page sets as 64-bit masks in which bit n stands for page n; this helper builds one
// from a list of bits. The PageMask tests call the sheet's static functions directly, with made-up
// preferences and a small form file, to check which pages a selection gets. The PageSelectionTest
// cases then use a real sheet and look at the order of its tabs, the active page and the frame's
// caption.
constexpr std::uint64_t Pages(std::initializer_list<int> bits) {
    std::uint64_t mask = 0;
    for (int bit : bits)
        mask |= std::uint64_t{1} << bit;
    return mask;
}

// The count of selected widgets is given apart from their kinds, and 0 with no kinds means the
// form. allPagesOn sets just the switches for pages 0 and 23; the others keep their defaults.
struct MaskCase {
    const char* what;
    int selected;
    std::vector<int> kinds;
    bool hasMenu;
    bool callsFunction;
    bool allPagesOn;
    std::uint64_t expected;
};

TEST(PageMask, FollowsTheSelectionTheMenuAndThePreferences) {
    const MaskCase cases[] = {
        {"the form, default switches", 0, {}, false, false, false, Pages({2, 4, 29, 31})},
        {"the form with a menu", 0, {}, true, false, false, Pages({2, 4, 22, 29, 31})},
        {"the form, every page on", 0, {}, false, false, true, Pages({0, 2, 4, 23, 29, 31})},
        {"a button", 1, {zvkind::Button}, false, false, false, Pages({1, 3, 6, 7})},
        {"a button and a label", 2, {zvkind::Button, zvkind::Label}, false, false, false, Pages({1, 3})},
        {"a button and a label, every page on",
         2,
         {zvkind::Button, zvkind::Label},
         true,
         false,
         true,
         Pages({0, 1, 3, 23})},
        {"a button calling a function", 1, {zvkind::Button}, false, true, false, Pages({1, 3, 6, 7, 21})},
        {"two widgets, one calling a function",
         2,
         {zvkind::Button, zvkind::Button},
         false,
         true,
         false,
         Pages({1, 3, 6, 7})},
        {"an integer edit: its second page never",
         1,
         {zvkind::EditInt},
         false,
         false,
         false,
         Pages({1, 3, 4, 14, 25})},
    };
    CWidgetKinds kinds;
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.what);
        PreferenceStore preferences;
        preferences.m_bShowEventsPage = preferences.m_bShowRescuePage = c.allPagesOn;
        // The common mask starts with all bits set and each kind takes away the pages it lacks: a
        // button and a label keep 1 and 3, while the button's 6 and 7 drop out. The form has no
        // kinds, so it starts from 0.
        std::uint64_t common = c.kinds.empty() ? 0 : ~std::uint64_t{0};
        for (int kind : c.kinds)
            common &= kinds.Lookup(kind)->GetPageMask();
        EXPECT_EQ(c.expected, CControlPropSheet::PageMaskFor(c.selected, common, c.hasMenu, c.callsFunction,
                                                             &preferences));
    }
}

TEST(PageMask, EachPageSwitchRemovesItsPage) {
    // 64 - 30 leaves 34 bits, pages 0 to 33, which cover each page that has a switch.
    const std::uint64_t everything = ~std::uint64_t{0} >> 30;
    const struct {
        // Pointers to members let one loop work through the switches by name of field.
        int PreferenceStore::*on;
        int page;
    } switches[] = {{&PreferenceStore::m_bShowEventsPage, 0},
                    {&PreferenceStore::m_bShowStatePage, 3},
                    {&PreferenceStore::m_bShowCheckPage, 4},
                    {&PreferenceStore::m_bShowRescuePage, 23},
                    {&PreferenceStore::m_bShowOnChangePage, 25}};
    for (const auto& pageSwitch : switches) {
        SCOPED_TRACE(pageSwitch.page);
        // A fresh store for each case: all five switches are turned on, then the tested one off,
        // so the defaults play no part.
        PreferenceStore preferences;
        for (const auto& other : switches)
            preferences.*other.on = 1;
        preferences.*pageSwitch.on = 0;
        // Bits 21 and 22 are expected to stay although both flags are false: a false flag takes
        // nothing away from the common mask.
        EXPECT_EQ(everything & ~Pages({pageSwitch.page}),
                  CControlPropSheet::PageMaskFor(3, everything, false, false, &preferences));
    }
}

TEST(PageMask, OnlyAFunctionCallOfTheActionCountsAsCallingAFunction) {
    zvtest::ResourceFixture file;
    zvtest::Widget formItem = file.AddForm("CUSTOMER", 1, "Calls", {0, 0, 300, 200});
    const zvtest::Arg argument{"amount", "INTEGER", zvtest::Literal{IntegerTag, "5"}};
    zvtest::Widget function = formItem.Add(zvkind::Button, {0, 0, 80, 20}, "F");
    function.Bound().Call({zvtest::Function("CUSTOMER", "total", "(I)I", {argument})});
    zvtest::Widget lower = formItem.Add(zvkind::Button, {0, 30, 80, 20}, "f");
    lower.Bound().Call({zvtest::Function("CUSTOMER", "total", "(I)I", {argument})});
    // The chain is built as a function call like the first one, and then its kind letter is
    // replaced by a lower-case one, which must count too.
    zvf_set_prop_char(PropertyServer::GetProp3(lower.Item(), Action, Callback, FeatureKind), 'f');
    zvtest::Widget procedure = formItem.Add(zvkind::Button, {0, 60, 80, 20}, "P");
    procedure.Bound().Call({zvtest::Procedure("CUSTOMER", "pay", "(I)V", {argument})});
    // A foreign file's chain without its kind letter.
    zvtest::Widget unknown = formItem.Add(zvkind::Button, {0, 90, 80, 20}, "?");
    unknown.Bound().Call({zvtest::Function("CUSTOMER", "total", "(I)I", {argument})});
    // Without the kind letter the rest of the chain still describes a function, but that is not
    // enough to count as a call.
    zvf_delete_property(PropertyServer::GetProp3(unknown.Item(), Action, Callback, FeatureKind));
    zvtest::Widget nothing = formItem.Add(zvkind::Button, {0, 120, 80, 20}, "none");

    EXPECT_TRUE(CControlPropSheet::CallsFunction(function.Item()));
    EXPECT_TRUE(CControlPropSheet::CallsFunction(lower.Item()));
    EXPECT_FALSE(CControlPropSheet::CallsFunction(procedure.Item()));
    EXPECT_FALSE(CControlPropSheet::CallsFunction(unknown.Item()));
    EXPECT_FALSE(CControlPropSheet::CallsFunction(nothing.Item()));
}

class PageSelectionTest : public SheetTest {};

TEST_F(PageSelectionTest, SelectingWidgetsShowsExactlyTheirCommonPagesAndNamesThem) {
    CZVUsedWidget* button = form.Place(zvkind::Button, {10, 10, 80, 24}, "OK");
    CZVUsedWidget* label = form.Place(zvkind::Label, {10, 50, 80, 20}, "Name:");
    zvtest::Widget(button->GetNode()).Bound().Call({zvtest::Procedure("CUSTOMER", "save", "()V")});
    // The call was written straight into the node, so the widget reads its feature text again. The
    // caption below then names the procedure, save, and not the button's title, OK.
    button->LoadFeatureText();
    CreateWidgetWindows();

    Select({});
    EXPECT_EQ((std::vector<int>{2, 4, 29, 31}), ShownPages());
    EXPECT_EQ("Property of Form", FrameCaption());
    // IndexOfPage gives the page's bit and not its tab position: the first tab of the form is page
    // 2.
    EXPECT_EQ(2, Sheet().IndexOfPage(Sheet().GetActivePage())) << "the first tab";

    Select({button});
    EXPECT_EQ((std::vector<int>{1, 3, 6, 7}), ShownPages());
    EXPECT_EQ("Property of save [Button]", FrameCaption());

    Select({button, label});
    EXPECT_EQ((std::vector<int>{1, 3}), ShownPages());
    EXPECT_EQ("Property of Widgets Group", FrameCaption());
}

TEST_F(PageSelectionTest, TabsThatStayKeepTheirPlaceAndTheActivePageStaysWhileItApplies) {
    CZVUsedWidget* button = form.Place(zvkind::Button, {10, 10, 80, 24}, "OK");
    CZVUsedWidget* check = form.Place(zvkind::Checkbox, {10, 50, 80, 20}, "Paid");
    CreateWidgetWindows();
    Select({check});
    const std::vector<int> checkPages = ShownPages();
    ASSERT_EQ((std::vector<int>{1, 3, 4, 12, 25}), checkPages);
    // SetActivePage counts tabs from 0, unlike IndexOfPage: tab 3 of {1, 3, 4, 12, 25} is page 12,
    // the CheckBox page.
    Sheet().SetActivePage(3);
    Pump();

    Select({button});
    EXPECT_EQ((std::vector<int>{1, 3, 6, 7}), ShownPages());
    EXPECT_EQ(1, Sheet().IndexOfPage(Sheet().GetActivePage())) << "CheckBox went: the first tab";

    // Tab 1 of {1, 3, 6, 7} is page 3, which a check box has as well, so it can stay active
    // through the next selection.
    Sheet().SetActivePage(1);
    Pump();
    Select({check});
    // Pages 6 and 7 leave, 1 and 3 keep their tabs, and 4, 12 and 25 are added behind them.
    EXPECT_EQ((std::vector<int>{1, 3, 4, 12, 25}), ShownPages()) << "the stayers first, then by bit";
    EXPECT_EQ(3, Sheet().IndexOfPage(Sheet().GetActivePage())) << "State stayed active";
}

TEST_F(PageSelectionTest, ThePreferencesTakeEffectAtTheNextUpdate) {
    Select({});
    preferences.m_bShowCheckPage = 0;
    preferences.m_bShowEventsPage = 1;
    Sheet().UpdatePages(nullptr);
    // Page 0 comes last although its bit is the lowest, because a new page goes behind the ones
    // that stayed; page 4 went with its switch.
    EXPECT_EQ((std::vector<int>{2, 29, 31, 0}), ShownPages());
}

} // namespace
