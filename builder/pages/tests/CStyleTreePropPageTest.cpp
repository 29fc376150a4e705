// The style pages of buttons, check boxes, labels, group boxes and combo boxes: a stored style
// shows as its items, a flag or an option writes its bits to every selected widget, and a bound
// group keeps its field.
#include "StylePageFixture.h"

#include "BindingMap.h"
#include "CWidgetSelection.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

using namespace zvid;
using pagestest::StylePageTest;

namespace {

// The page numbers that Open takes; each table row below pairs one with the widget kind whose
// items it tests.
enum PageBit { ButtonPage = 6, LabelPage = 8, GroupBoxPage = 10, CheckboxPage = 12, ComboboxPage = 13 };

// One on/off item: code is the number by which Image and Activate find it in the tree, and bits is
// the full value it writes, which may be more than one bit.
struct FlagCase {
    const char* name;
    int kind;
    int page;
    int code;
    int bits;
};

// Every on/off item of the style pages whose value is bits of the style word.
const FlagCase kFlags[] = {
    {"ButtonMultiLine", zvkind::Button, ButtonPage, 10, 0x2000},
    {"ButtonColored", zvkind::Button, ButtonPage, 58, 0x8},
    {"CheckboxMultiLine", zvkind::Checkbox, CheckboxPage, 10, 0x2000},
    {"CheckboxFlat", zvkind::Checkbox, CheckboxPage, 27, 0x8000},
    {"CheckboxLeftText", zvkind::Checkbox, CheckboxPage, 105, 0x20},
    {"CheckboxPushLike", zvkind::Checkbox, CheckboxPage, 106, 0x1000},
    {"LabelBorder", zvkind::Label, LabelPage, 8, 0x800000},
    {"LabelCenterVertically", zvkind::Label, LabelPage, 115, 0x200},
    {"LabelSunken", zvkind::Label, LabelPage, 116, 0x1000},
    {"LabelNoPrefix", zvkind::Label, LabelPage, 117, 0x80},
    {"LabelNoWrap", zvkind::Label, LabelPage, 118, 0xC},
    {"GroupBoxFlat", zvkind::GroupBox, GroupBoxPage, 27, 0x8000},
    {"ComboboxSort", zvkind::Combobox, ComboboxPage, 113, 0x100},
    {"ComboboxVerticalScroll", zvkind::Combobox, ComboboxPage, 12, 0x200000},
    {"ComboboxAutoHScroll", zvkind::Combobox, ComboboxPage, 5, 0x40},
    {"ComboboxNoIntegralHeight", zvkind::Combobox, ComboboxPage, 114, 0x400},
};

class StyleFlagTest : public StylePageTest, public ::testing::WithParamInterface<FlagCase> {};

// The image number tells the state: 0 is off and 1 is on. The item starts from a partly set value,
// is switched off, and is switched on again, which must store all its bits in both widgets.
TEST_P(StyleFlagTest, ShowsTheFirstWidgetsBitsAndWritesThemToEverySelectedWidget) {
    const FlagCase& c = GetParam();
    Open(c.kind, c.page);
    EXPECT_EQ(0, Image(c.code));
    // One bit of a field is enough to show it on.
    Reload(WS_VISIBLE | (c.bits & -c.bits));
    EXPECT_EQ(1, Image(c.code));

    // For LabelNoWrap, 0xC & -0xC is 0x4, so the reload stored only the lowest bit. Switching off
    // leaves WS_VISIBLE alone, and the next activation stores the full 0xC rather than the 0x4 it
    // began with.
    Activate(c.code);
    EXPECT_EQ(0, Image(c.code));
    EXPECT_EQ(WS_VISIBLE, StyleOf(first)) << "every bit of the item is cleared";
    Activate(c.code);
    EXPECT_EQ(1, Image(c.code));
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE | c.bits, StyleOf(widget));
    EXPECT_TRUE(document.IsModified());
    // The stored style and the live window are separate, so the window's own style word is read as
    // well. Only the lowest bit of the item is tested there.
    EXPECT_TRUE(::GetWindowLongA(first->GetWindow(), GWL_STYLE) & (c.bits & -c.bits))
        << "the designer window shows it";
}

INSTANTIATE_TEST_SUITE_P(Pages, StyleFlagTest, ::testing::ValuesIn(kFlags),
                         [](const auto& info) { return std::string(info.param.name); });

// One option of a group in which a single option is chosen at a time. The field is the mask of all
// bits the group owns, and written is the value inside that mask which the option stores.
struct ChoiceCase {
    const char* name;
    int kind;
    int page;
    int field;
    int option;
    int written;
    // The option a reload shows for the written field.
    int shown;
};

// Every option of the choice groups and the field value it writes.
const ChoiceCase kChoices[] = {
    {"ButtonHorizontalDefault", zvkind::Button, ButtonPage, 0x300, 18, 0, 18},
    {"ButtonLeft", zvkind::Button, ButtonPage, 0x300, 15, 0x100, 15},
    {"ButtonCenter", zvkind::Button, ButtonPage, 0x300, 16, 0x300, 16},
    {"ButtonRight", zvkind::Button, ButtonPage, 0x300, 17, 0x200, 17},
    {"ButtonVerticalDefault", zvkind::Button, ButtonPage, 0xC00, 62, 0, 62},
    {"ButtonTop", zvkind::Button, ButtonPage, 0xC00, 64, 0x400, 64},
    {"ButtonVCenter", zvkind::Button, ButtonPage, 0xC00, 63, 0xC00, 63},
    {"ButtonBottom", zvkind::Button, ButtonPage, 0xC00, 65, 0x800, 65},
    {"CheckboxRight", zvkind::Checkbox, CheckboxPage, 0x300, 17, 0x200, 17},
    {"CheckboxBottom", zvkind::Checkbox, CheckboxPage, 0xC00, 65, 0x800, 65},
    {"LabelLeft", zvkind::Label, LabelPage, 0x3, 15, 0, 18},
    {"LabelCenter", zvkind::Label, LabelPage, 0x3, 16, 1, 16},
    {"LabelRight", zvkind::Label, LabelPage, 0x3, 17, 2, 17},
    {"GroupBoxDefault", zvkind::GroupBox, GroupBoxPage, 0x300, 18, 0, 18},
    {"GroupBoxCenter", zvkind::GroupBox, GroupBoxPage, 0x300, 16, 0x300, 16},
    {"ComboboxSimple", zvkind::Combobox, ComboboxPage, 0x3, 108, 1, 108},
    {"ComboboxDropDown", zvkind::Combobox, ComboboxPage, 0x3, 109, 2, 109},
    {"ComboboxDropDownList", zvkind::Combobox, ComboboxPage, 0x3, 110, 3, 110},
    {"ComboboxNoCase", zvkind::Combobox, ComboboxPage, 0x6000, 19, 0, 19},
    {"ComboboxUpper", zvkind::Combobox, ComboboxPage, 0x6000, 20, 0x2000, 20},
    {"ComboboxLower", zvkind::Combobox, ComboboxPage, 0x6000, 21, 0x4000, 21},
};

class StyleChoiceTest : public StylePageTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Both widgets begin with the whole field set, so an option has to clear bits as well as set them.
// ButtonLeft turns 0x300 into 0x100; merely adding its bit would leave 0x300 and fail.
TEST_P(StyleChoiceTest, AnOptionReplacesTheWholeFieldOnEverySelectedWidget) {
    const ChoiceCase& c = GetParam();
    Open(c.kind, c.page);
    SetStyle(second, WS_VISIBLE | c.field);
    Reload(WS_VISIBLE | c.field);
    Activate(c.option);
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE | c.written, StyleOf(widget));
    EXPECT_EQ(1, State(c.option)) << "the option is the chosen one";

    // Right after the activation the chosen option is the one just used; loading again makes the
    // page work it out from the stored bits. The two can differ: LabelLeft writes 0, which item 15
    // and item 18 share, and reading 0 gives 18.
    Page()->LoadProperties();
    EXPECT_EQ(1, State(c.shown)) << "reloaded, the stored field shows its option (a left label: Default)";
}

INSTANTIATE_TEST_SUITE_P(Pages, StyleChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// A style to store and the option expected to be chosen for it. These rows cover values that no
// single option stands for as well as plain ones.
struct ReadCase {
    const char* name;
    int kind;
    int page;
    int style;
    int chosen;
};

// A field of several bits shows the first option of its reading order: both alignment bits read
// as centred, both case bits as upper, a combined label field as centred, no type as simple.
const ReadCase kReadings[] = {
    {"ButtonBothHorizontal", zvkind::Button, ButtonPage, 0x300, 16},
    {"ButtonBothVertical", zvkind::Button, ButtonPage, 0xC00, 63},
    {"ButtonNoVertical", zvkind::Button, ButtonPage, 0, 62},
    {"CheckboxBothVertical", zvkind::Checkbox, CheckboxPage, 0xC00, 63},
    {"LabelBothBits", zvkind::Label, LabelPage, 0x3, 16},
    {"LabelNone", zvkind::Label, LabelPage, 0, 18},
    {"GroupBoxLeft", zvkind::GroupBox, GroupBoxPage, 0x100, 15},
    {"ComboboxNoType", zvkind::Combobox, ComboboxPage, 0, 108},
    {"ComboboxBothCases", zvkind::Combobox, ComboboxPage, 0x6000, 20},
};

class StyleReadingTest : public StylePageTest, public ::testing::WithParamInterface<ReadCase> {};

// Nothing is activated here, so the result depends on reading alone. With 0x6000 stored, the bits
// of option 20 (0x2000) and of option 21 (0x4000) are both present, and 20 must win.
TEST_P(StyleReadingTest, AStoredFieldShowsItsOption) {
    const ReadCase& c = GetParam();
    Open(c.kind, c.page);
    Reload(WS_VISIBLE | c.style);
    EXPECT_EQ(1, State(c.chosen));
}

INSTANTIATE_TEST_SUITE_P(Pages, StyleReadingTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

// The page is opened in the constructor, so each test body starts with the button page showing and
// both buttons selected.
class ButtonPageTest : public StylePageTest {
protected:
    ButtonPageTest() { Open(zvkind::Button, ButtonPage); }
};

// Image 2 is the greyed state. The two roles are stored in different places: item 59 sets the
// InvokeOnEscape property, while item 60 sets BS_DEFPUSHBUTTON in the style word.
TEST_F(ButtonPageTest, TheKeyRolesAreGreyedForSeveralButtonsAndWrittenForOne) {
    EXPECT_EQ(2, Image(59));
    EXPECT_EQ(2, Image(60));
    Activate(60);
    EXPECT_EQ(WS_VISIBLE, StyleOf(first)) << "a greyed role cannot be switched";

    // Narrowing the selection to one button is what makes both items usable; the same activation
    // of item 60 that was ignored above now changes the style.
    Select({first});
    Activate(59);
    EXPECT_TRUE(first->GetPropBool(Properties, ButtonGroup, InvokeOnEscape));
    EXPECT_EQ(1, Image(59));
    Activate(60);
    EXPECT_EQ(WS_VISIBLE | BS_DEFPUSHBUTTON, StyleOf(first));
}

// Node 232 belongs to the vertical alignment group. The test stores BS_TOP, puts the binding in
// force, tries another option in vain, and then takes the binding out of force to see the stored
// value return.
TEST_F(ButtonPageTest, ABoundAlignmentKeepsItsFieldAndShowsItAgainWhenSwitchedOff) {
    stobject* binding = FindBindingNode(first->GetNode(), 232);
    ASSERT_NE(nullptr, binding);
    for (int id : {194, 229, 230, 231, 198})
        EXPECT_NE(nullptr, FindBindingNode(first->GetNode(), id)) << id;
    // The binding gets its chain, here the single attribute place of CUSTOMER, before it is
    // switched on.
    zvtest::WriteChain(binding, {zvtest::Attribute("CUSTOMER", "place", "INTEGER")});
    Reload(WS_VISIBLE | BS_TOP);
    // The click below acts on the selected tree item, so an option of the group is selected first.
    // Each ClickDefinedChange turns the binding over: the first puts it in force, the second ends
    // that.
    SelectCode(TreePage(), 65);
    ClickDefinedChange();
    EXPECT_TRUE(IsBindingInForce(binding));
    // Pairs of item and expected image while the binding is in force. The options get other images
    // than in the unbound state: item 64 has 14 here and goes back to 13 once the binding is off.
    const int bound[][2] = {{61, 4}, {62, 4}, {64, 14}, {63, 12}, {65, 16}};
    for (const auto& item : bound)
        EXPECT_EQ(item[1], Image(item[0])) << item[0];
    // Item 65 would store BS_BOTTOM, 0x800, but the field must stay at BS_TOP, 0x400, as long as
    // the group is bound.
    Activate(65);
    EXPECT_EQ(WS_VISIBLE | BS_TOP, StyleOf(first)) << "a bound group ignores its options";

    ClickDefinedChange();
    EXPECT_FALSE(IsBindingInForce(binding));
    EXPECT_EQ(13, Image(64));
    EXPECT_EQ(1, State(64)) << "switched off, the stored field is chosen again";
    // The same activation as before now takes effect, which shows that it was the binding that
    // held it back.
    Activate(65);
    EXPECT_EQ(WS_VISIBLE | BS_BOTTOM, StyleOf(first));
}

} // namespace
