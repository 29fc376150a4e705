// The pages of integer, real and string edit fields: the style flags of every selected field, the
// values typed into the labels of the edited one (refused unless the run time can use them), the
// choices kept beside the style, the multi-line styles greyed on a single-line field, and the trim
// flag of fields that never had one.
#include "StylePageFixture.h"

#include "BindingMap.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvid;
using pagestest::StylePageTest;
using P = PropertyServer;

namespace {

// These values go to Open as the page to show, and the tests compare them to pick page-specific
// control ids, so a case must pair its field kind with the page that edits that kind.
enum PageBit { EditIntPage = 14, EditStrPage = 15, EditRealPage = 16 };

using Path = std::vector<int>;

// Follows one property id per step. Once a step finds nothing the pointer stays null for the
// remaining ids, so a missing branch anywhere gives null, and an empty path gives the node itself.
stobject* ItemAt(stobject* node, const Path& path) {
    for (int id : path)
        node = node ? zvf_get_prop(node, id) : nullptr;
    return node;
}

// The literal's text under a value reference, or "" when it holds none.
std::string LiteralAt(CZVUsedWidget* widget, Path path) {
    // The path was taken by value, so these two steps extend a copy and the case tables keep paths
    // that end at the value reference.
    path.push_back(Callback);
    path.push_back(Value);
    stobject* literal = ItemAt(widget->GetNode(), path);
    // A stored empty text and a missing literal both read as "" here. A test that must tell them
    // apart has to look for the Callback node itself.
    return literal ? zvf_get_simple_item_value(literal) : "";
}

// Rows are addressed by their numeric codes, because the visible text of a row changes as values
// are typed into it. The helpers pump messages after an action so that posted follow-up work is
// done before a check reads the result.
class EditPageTest : public StylePageTest {
protected:
    void EditCode(int code, const char* text) { EditLabel(Tree(), TreePage().FindItemByCode(code), text); }
    // Whether a row accepts typing shows in whether the tree hands out an edit control. The probe
    // cancels the edit at once, so the label keeps its text and no open edit is left to disturb
    // the next step.
    bool CanEdit(int code) {
        CEdit* edit = Tree().EditLabel(TreePage().FindItemByCode(code));
        if (edit)
            Tree().EndEditLabelNow(TRUE);
        Pump();
        return edit != nullptr;
    }
    // The button id is a parameter because the real page has its own button,
    // IDC_DEFINED_CHANGE_REAL, while the other edit pages use IDC_DEFINED_CHANGE.
    void ClickDefinedChange(int id) {
        ::SendDlgItemMessageA(Page()->GetSafeHwnd(), id, BM_CLICK, 0, 0);
        Pump();
    }
};

// One style switch: the row with this code on this page stands for these bits in the style word of
// the field.
struct FlagCase {
    const char* name;
    int kind;
    int page;
    int code;
    int bits;
};

// A code means the same switch on each page that lists it here: 1 is read-only and 8 is the border
// for integers and reals, and 2 is the password style for integers and strings. The multi-line row
// needs a Memo, which shares the string page.
const FlagCase kFlags[] = {
    {"IntReadOnly", zvkind::EditInt, EditIntPage, 1, ES_READONLY},
    {"IntPassword", zvkind::EditInt, EditIntPage, 2, ES_PASSWORD},
    {"IntNoHideSelection", zvkind::EditInt, EditIntPage, 3, ES_NOHIDESEL},
    {"IntReturnAccepted", zvkind::EditInt, EditIntPage, 4, ES_WANTRETURN},
    {"IntAutoHScroll", zvkind::EditInt, EditIntPage, 5, ES_AUTOHSCROLL},
    {"IntBorder", zvkind::EditInt, EditIntPage, 8, WS_BORDER},
    {"RealReadOnly", zvkind::EditReal, EditRealPage, 1, ES_READONLY},
    {"RealBorder", zvkind::EditReal, EditRealPage, 8, WS_BORDER},
    {"StrOnlyDigits", zvkind::EditStr, EditStrPage, 6, ES_NUMBER},
    {"StrPassword", zvkind::EditStr, EditStrPage, 2, ES_PASSWORD},
    {"MemoMultiLine", zvkind::Memo, EditStrPage, 10, ES_MULTILINE},
};

class EditFlagTest : public EditPageTest, public ::testing::WithParamInterface<FlagCase> {};

// Both fields start from WS_VISIBLE alone, so the expected styles can be compared whole. For
// StrPassword the word becomes WS_VISIBLE | ES_PASSWORD after the first click and WS_VISIBLE again
// after the second. Image 0 is the cleared switch and image 1 the set one.
TEST_P(EditFlagTest, ShowsTheFirstFieldsBitAndWritesItToEverySelectedField) {
    const FlagCase& c = GetParam();
    Open(c.kind, c.page);
    SetStyle(second, WS_VISIBLE);
    Reload(WS_VISIBLE);
    EXPECT_EQ(0, Image(c.code));
    Activate(c.code);
    EXPECT_EQ(1, Image(c.code));
    // Equality of the whole word, not a test of the one bit, also catches a click that disturbs
    // neighbouring styles.
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE | c.bits, StyleOf(widget));
    Activate(c.code);
    EXPECT_EQ(0, Image(c.code));
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(WS_VISIBLE, StyleOf(widget));
    EXPECT_TRUE(document.IsModified());
}

// The case name becomes part of the test name, which googletest wants unique and made of letters
// and digits, so names in the table must have no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Pages, EditFlagTest, ::testing::ValuesIn(kFlags),
                         [](const auto& info) { return std::string(info.param.name); });

// One text typed into one label. A null in stored turns the case into a refusal: no literal may
// appear and the label must return to what it was before the edit.
struct LabelCase {
    const char* name;
    int kind;
    int page;
    int code;
    // Ends at the value reference, not at the literal; LiteralAt adds the last two steps.
    Path path;
    const char* typed;
    // The literal stored, and the label shown once the page loads again; null when refused.
    const char* stored;
};

// These paths must stay above the tables that use them. Objects at namespace scope are built in
// the order of their definitions, and the tables copy the vectors while they are being built.
const Path kIntMin = {Properties, EditIntGroup, Range, RangeMin};
const Path kIntMax = {Properties, EditIntGroup, Range, RangeMax};
const Path kIntMessage = {Properties, EditIntGroup, Range, RescueMessage};
const Path kRealMin = {Properties, EditRealGroup, Range, RangeMin};
const Path kRealFormat = {Properties, EditRealGroup, FormatStr};
const Path kTextLimit = {Properties, Action, TextLimit};

// The limits sit at the edges: 2147483647 is the largest 32-bit int and is kept, one more is
// refused. "007" is stored as "7", so a number is normalised and not copied as typed, while
// messages and formats are stored character by character. A minimum takes digits alone: a sign, a
// leading blank or a fraction is refused, even on the real page.
const LabelCase kLabels[] = {
    {"MinZero", zvkind::EditInt, EditIntPage, 34, kIntMin, "0", nullptr},
    {"MinNegative", zvkind::EditInt, EditIntPage, 34, kIntMin, "-5", nullptr},
    {"MinAfterABlank", zvkind::EditInt, EditIntPage, 34, kIntMin, " 12", nullptr},
    {"MinLeadingZeros", zvkind::EditInt, EditIntPage, 34, kIntMin, "007", "7"},
    {"MaxLargest", zvkind::EditInt, EditIntPage, 35, kIntMax, "2147483647", "2147483647"},
    {"MaxBeyond32Bits", zvkind::EditInt, EditIntPage, 35, kIntMax, "2147483648", nullptr},
    {"MaxWithLetters", zvkind::EditInt, EditIntPage, 35, kIntMax, "12ab", nullptr},
    {"Message", zvkind::EditInt, EditIntPage, 38, kIntMessage, "Pick 5 to 10", "Pick 5 to 10"},
    {"RealMinWhole", zvkind::EditReal, EditRealPage, 34, kRealMin, "3", "3"},
    {"RealMinFraction", zvkind::EditReal, EditRealPage, 34, kRealMin, "2.5", nullptr},
    {"RealMinNegative", zvkind::EditReal, EditRealPage, 34, kRealMin, "-1", nullptr},
    {"FormatFixed", zvkind::EditReal, EditRealPage, 40, kRealFormat, "%.2f", "%.2f"},
    {"FormatWithText", zvkind::EditReal, EditRealPage, 40, kRealFormat, "%+08.2lf EUR", "%+08.2lf EUR"},
    {"FormatWithPercent", zvkind::EditReal, EditRealPage, 40, kRealFormat, "100%% %g", "100%% %g"},
    {"FormatLongest", zvkind::EditReal, EditRealPage, 40, kRealFormat,
     "%.2f ..................................", "%.2f .................................."},
    {"StrTextLimit", zvkind::EditStr, EditStrPage, 23, kTextLimit, "12", "12"},
};

class EditLabelTest : public EditPageTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(EditLabelTest, ATypedValueIsStoredAsALiteralOnlyWhenItIsValid) {
    const LabelCase& c = GetParam();
    Open(c.kind, c.page);
    // Taken before the edit, since a refused value must bring back exactly this text.
    const std::string label = Text(c.code);
    // Has to exist before the edit so that a message box raised by it would be recorded and fail
    // the last check.
    zvtest::MessageBoxHook boxes;
    EditCode(c.code, c.typed);
    EXPECT_EQ(c.stored ? c.stored : "", LiteralAt(first, c.path));
    EXPECT_EQ("", LiteralAt(second, c.path)) << "only the edited field";
    // Loading again builds the label from what is stored, so the next check does not merely read
    // back the text that the edit left in the tree.
    Page()->LoadProperties();
    EXPECT_EQ(c.stored ? c.stored : label, Text(c.code));
    EXPECT_TRUE(boxes.Boxes().empty()) << "refused without a message";
}

INSTANTIATE_TEST_SUITE_P(Pages, EditLabelTest, ::testing::ValuesIn(kLabels),
                         [](const auto& info) { return std::string(info.param.name); });

// An accepted format has exactly one floating-point conversion. The list breaks that in different
// ways: the wrong type (%d, %s), an extra %n or second %e, a width taken from a further argument
// (%*f), no conversion at all, and a lone percent sign, where "100%% %g" is accepted because its
// sign is doubled. A huge precision and an overlong text are refused too.
TEST_F(EditPageTest, AFormatTheRunTimeWouldNotUseIsRefusedWithAMessage) {
    Open(zvkind::EditReal, EditRealPage);
    const char* refused[] = {"%d",     "%s",  "%.2f%n",    "%e %e",
                             "%.300f", "%*f", "no number", "%.2f ....................................",
                             "50%"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        // A fresh hook for each format makes the count of one below belong to this format and not
        // to the sum of the rounds.
        zvtest::MessageBoxHook boxes;
        EditCode(40, typed);
        EXPECT_EQ("", LiteralAt(first, kRealFormat));
        EXPECT_EQ("Format", Text(40));
        // Stops the test when the count is wrong, because the next line reads the first box.
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Invalid input", boxes.Boxes()[0].caption);
    }
}

// A value that is typed and then blanked, with the default text that the label must show
// afterwards.
struct BlankCase {
    const char* name;
    int kind;
    int page;
    int code;
    Path path;
    const char* typed;
    const char* label;
};

const BlankCase kBlanks[] = {
    {"Min", zvkind::EditInt, EditIntPage, 34, kIntMin, "5", "Min"},
    {"Message", zvkind::EditInt, EditIntPage, 38, kIntMessage, "Too big", "Message"},
    {"TextLimit", zvkind::EditInt, EditIntPage, 23, kTextLimit, "8", "Text limit"},
    {"Format", zvkind::EditReal, EditRealPage, 40, kRealFormat, "%.1f", "Format"},
};

class EditBlankTest : public EditPageTest, public ::testing::WithParamInterface<BlankCase> {};

// Emptying a label is a way to delete the value: three blanks do not become a literal of three
// blanks. The value reference stays in place and loses just its Callback child.
TEST_P(EditBlankTest, ABlankLabelRemovesTheLiteralAndShowsTheDefaultText) {
    const BlankCase& c = GetParam();
    Open(c.kind, c.page);
    EditCode(c.code, c.typed);
    // Proves that there was a literal to remove; without it the rest would also pass on a field
    // where the first edit did nothing.
    ASSERT_EQ(c.typed, LiteralAt(first, c.path));
    EditCode(c.code, "   ");
    stobject* reference = ItemAt(first->GetNode(), c.path);
    ASSERT_NE(nullptr, reference);
    // Asks for the child directly, since LiteralAt would give "" for a literal with empty text as
    // well.
    EXPECT_EQ(nullptr, zvf_get_prop(reference, Callback));
    EXPECT_EQ(c.label, Text(c.code));
}

INSTANTIATE_TEST_SUITE_P(Pages, EditBlankTest, ::testing::ValuesIn(kBlanks),
                         [](const auto& info) { return std::string(info.param.name); });

const Path kWhenBeyond = {Properties, Action, WhenBeyond};

struct WhenBeyondCase {
    const char* name;
    int kind;
    int page;
    // True for the string page alone: there the choice is written to each selected field, while
    // the number pages write it to the edited field.
    bool everyField;
};

const WhenBeyondCase kWhenBeyondPages[] = {
    {"Int", zvkind::EditInt, EditIntPage, false},
    {"Real", zvkind::EditReal, EditRealPage, false},
    {"Str", zvkind::EditStr, EditStrPage, true},
};

class WhenBeyondTest : public EditPageTest, public ::testing::WithParamInterface<WhenBeyondCase> {};

// The choice is kept with the other edit settings, where the run time reads it, and never in the
// field's value reference beside the bound feature.
TEST_P(WhenBeyondTest, TheChoiceGoesToTheEditedFieldOrToEveryField) {
    const WhenBeyondCase& c = GetParam();
    Open(c.kind, c.page);
    // Counts the children of the Action node directly under the field, which is a different node
    // from the Action under Properties where the choice belongs. The same count after the click
    // shows that nothing was added in the wrong place.
    const int valueItems = zvf_get_children_count(zvf_get_prop(first->GetNode(), Action));
    EXPECT_EQ(1, State(25)) << "nothing stored shows Nothing";
    Activate(26);
    EXPECT_EQ(1, P::GetPropInt(ItemAt(first->GetNode(), kWhenBeyond)));
    stobject* other = ItemAt(second->GetNode(), kWhenBeyond);
    // The second field may lack the node altogether, so the default of 0 stands for both a missing
    // choice and a stored Nothing.
    EXPECT_EQ(c.everyField ? 1 : 0, P::GetPropIntDef(other, 0));
    EXPECT_EQ(valueItems, zvf_get_children_count(zvf_get_prop(first->GetNode(), Action)));
    Page()->LoadProperties();
    EXPECT_EQ(1, State(26));
    // Puts the stored choice back to 0, the value that the bound part at the end must find
    // unchanged.
    Activate(25);
    EXPECT_EQ(0, P::GetPropInt(ItemAt(first->GetNode(), kWhenBeyond)));

    // The order matters: the binding node is made first, then found, then given an attribute
    // chain, and the button is clicked last. The row with code 24 must be selected before the
    // click because the button acts on the selected row.
    const int beyondBinding = 200;
    EnsureBindings(first->GetNode(), &beyondBinding, 1);
    stobject* binding = FindBindingNode(first->GetNode(), beyondBinding);
    zvtest::WriteChain(binding, {zvtest::Attribute("CUSTOMER", "jump", "INTEGER")});
    SelectCode(TreePage(), 24);
    ClickDefinedChange(c.page == EditRealPage ? IDC_DEFINED_CHANGE_REAL : IDC_DEFINED_CHANGE);
    EXPECT_TRUE(IsBindingInForce(binding));
    Activate(26);
    EXPECT_EQ(0, P::GetPropInt(ItemAt(first->GetNode(), kWhenBeyond))) << "a bound choice ignores clicks";
}

INSTANTIATE_TEST_SUITE_P(Pages, WhenBeyondTest, ::testing::ValuesIn(kWhenBeyondPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditPageTest, TheBaseIsTheEditedFieldsAndAnUnknownBaseShowsDecimal) {
    Open(zvkind::EditInt, EditIntPage);
    const Path base = {Properties, EditIntGroup, Base};
    // Pairs of row code and stored base. Decimal comes last, so its 10 is written over the 16 of
    // the round before and is not just the default showing through.
    const int options[][2] = {{30, 2}, {31, 8}, {32, 16}, {29, 10}};
    for (const auto& option : options) {
        SCOPED_TRACE(option[0]);
        Activate(option[0]);
        EXPECT_EQ(option[1], P::GetPropInt(ItemAt(first->GetNode(), base)));
        EXPECT_EQ(nullptr, ItemAt(second->GetNode(), base));
        Page()->LoadProperties();
        EXPECT_EQ(1, State(option[0]));
    }
    // No option stores 7, so the reload finds no matching row and marks decimal, code 29, instead.
    zvf_set_prop_int(ItemAt(first->GetNode(), base), 7);
    Page()->LoadProperties();
    EXPECT_EQ(1, State(29));
}

// On row 38 image 3 is the usable message and image 4 the greyed one. Both flags start out
// missing, which counts as on, so the first click on each has to store false and not true.
TEST_F(EditPageTest, TheRangeFlagsChangeTheEditedFieldAndAMessageWithoutErrorTextIsGreyed) {
    Open(zvkind::EditInt, EditIntPage);
    // Written with its namespace because the Windows headers declare a global function of the same
    // name, which would make the short form ambiguous here.
    const Path beep = {Properties, EditIntGroup, Range, zvid::Beep};
    const Path errorText = {Properties, EditIntGroup, Range, MessageOn};
    EXPECT_EQ(1, Image(36)) << "a missing flag counts as on";
    EXPECT_EQ(1, Image(37));
    EXPECT_EQ(3, Image(38));
    Activate(36);
    EXPECT_FALSE(P::GetPropBool(ItemAt(first->GetNode(), beep)));
    EXPECT_EQ(nullptr, ItemAt(second->GetNode(), beep));
    Activate(37);
    EXPECT_FALSE(P::GetPropBool(ItemAt(first->GetNode(), errorText)));
    EXPECT_TRUE(CanEdit(38)) << "greyed only once the page loads again";
    Page()->LoadProperties();
    EXPECT_EQ(4, Image(38));
    EXPECT_FALSE(CanEdit(38));
    // Switching the error text on again also needs a reload before the message row changes back,
    // just as switching it off did.
    Activate(37);
    Page()->LoadProperties();
    EXPECT_EQ(3, Image(38));
    EXPECT_TRUE(CanEdit(38));
}

// Binding 202 belongs to the minimum, row 34. The same button switches it on and then off: image
// 22 with typing refused, then image 21 with typing possible again.
TEST_F(EditPageTest, ABoundValueCannotBeTyped) {
    Open(zvkind::EditInt, EditIntPage);
    const int minBinding = 202;
    EnsureBindings(first->GetNode(), &minBinding, 1);
    stobject* binding = FindBindingNode(first->GetNode(), minBinding);
    zvtest::WriteChain(binding, {zvtest::Attribute("CUSTOMER", "lowest", "INTEGER")});
    SelectCode(TreePage(), 34);
    ClickDefinedChange(IDC_DEFINED_CHANGE);
    EXPECT_EQ(22, Image(34));
    EXPECT_FALSE(CanEdit(34));
    ClickDefinedChange(IDC_DEFINED_CHANGE);
    EXPECT_EQ(21, Image(34));
    EXPECT_TRUE(CanEdit(34));
}

class StrPageTest : public EditPageTest {
protected:
    // Opens the page in the constructor, so the tests of this class begin with two memo fields and
    // the string page already shown.
    StrPageTest() { Open(zvkind::Memo, EditStrPage); }
};

TEST_F(StrPageTest, TheMultiLineStylesAreGreyedOnASingleLineFieldAndKeptInTheStyle) {
    // Right alignment without ES_MULTILINE: the field is a single line that still carries an
    // alignment, which the page must neither show nor lose.
    Reload(WS_VISIBLE | ES_RIGHT);
    // Pairs of row code and expected image. Rows 11 to 13 are plain switches, and 14 to 17 are the
    // alignment group with its own greyed images.
    const int greyed[][2] = {{11, 2}, {12, 2}, {13, 2}, {14, 5}, {15, 14}, {16, 15}, {17, 16}};
    for (const auto& row : greyed)
        EXPECT_EQ(row[1], Image(row[0])) << row[0];
    // Clicks on greyed rows are ignored, so neither the centre option nor a multi-line switch may
    // reach the style word.
    Activate(16);
    EXPECT_EQ(WS_VISIBLE | ES_RIGHT, StyleOf(first)) << "no alignment for a single line";
    Activate(11);
    EXPECT_EQ(WS_VISIBLE | ES_RIGHT, StyleOf(first));

    Activate(10);
    EXPECT_EQ(WS_VISIBLE | ES_RIGHT | ES_MULTILINE, StyleOf(first));
    // The same rows as above with their usable images, which appear straight after the click on
    // row 10 without a reload.
    const int shown[][2] = {{11, 0}, {12, 0}, {13, 0}, {14, 4}, {15, 11}, {16, 12}, {17, 13}};
    for (const auto& row : shown)
        EXPECT_EQ(row[1], Image(row[0])) << row[0];
    EXPECT_EQ(1, State(17)) << "the stored alignment";
    Activate(16);
    // The mask covers both alignment bits, so the check fails if ES_CENTER were added while the
    // old ES_RIGHT stayed.
    for (CZVUsedWidget* widget : {first, second})
        EXPECT_EQ(ES_CENTER, StyleOf(widget) & (ES_CENTER | ES_RIGHT));

    // Back to a single line: the word goes from WS_VISIBLE | ES_CENTER | ES_MULTILINE to
    // WS_VISIBLE | ES_CENTER. The page shows Left, yet the stored alignment is there for the next
    // time the switch is set.
    Activate(10);
    EXPECT_EQ(1, State(15)) << "a single line shows Left";
    EXPECT_EQ(WS_VISIBLE | ES_CENTER, StyleOf(first)) << "and keeps the alignment";
    EXPECT_EQ(2, Image(11));
}

TEST_F(StrPageTest, TheCaseIsOneFieldOfEveryField) {
    const int cases[][2] = {{20, ES_UPPERCASE}, {21, ES_LOWERCASE}, {19, 0}};
    for (const auto& option : cases) {
        SCOPED_TRACE(option[0]);
        // Each round gives the second field both case bits, so an option has to clear the old ones
        // before it sets its own. Row 20 must leave just ES_UPPERCASE, and row 19 must leave
        // neither.
        SetStyle(second, WS_VISIBLE | ES_UPPERCASE | ES_LOWERCASE);
        Activate(option[0]);
        for (CZVUsedWidget* widget : {first, second})
            EXPECT_EQ(WS_VISIBLE | option[1], StyleOf(widget));
    }
    Reload(WS_VISIBLE | ES_UPPERCASE | ES_LOWERCASE);
    EXPECT_EQ(1, State(20)) << "both bits read as upper case";
}

TEST_F(StrPageTest, TrimmingIsAddedSwitchedOffOnlyWhenTheUserSetsItAndOnlyToFieldsWithoutIt) {
    const Path trim = {Properties, Action, AllowTrim};
    EXPECT_EQ(nullptr, ItemAt(first->GetNode(), trim)) << "looking makes no switch";
    EXPECT_EQ(nullptr, ItemAt(second->GetNode(), trim));
    // Builds the trim flag of the second field by hand, below its Properties, so that the
    // selection mixes a field that already trims with fields that have no flag.
    stobject* settings = P::GetOrAddProp(P::GetProp(second->GetNode(), Properties), Action, OrderedTag);
    zvf_set_prop_boo(zvf_add_property(settings, BooleanTag, AllowTrim, nullptr), 1);
    // A field placed after the page was opened has no window yet, hence the call that creates the
    // windows before it is selected.
    CZVUsedWidget* third = form.Place(zvkind::EditStr, {10, 120, 80, 20}, "Third");
    CreateWidgetWindows();
    Select({second, third, first});
    EXPECT_EQ(nullptr, ItemAt(third->GetNode(), trim));
    EXPECT_TRUE(P::GetPropBool(ItemAt(second->GetNode(), trim))) << "a field that trims keeps it";
    // The row reads cleared although the second field stores true, so it does not show that field.
    EXPECT_EQ(0, Image(7));
    // The click writes one common value: the first and third fields gain the flag as true, and the
    // second stays true where a toggle per field would have switched it off.
    Activate(7);
    for (CZVUsedWidget* widget : {first, second, third})
        EXPECT_TRUE(P::GetPropBool(ItemAt(widget->GetNode(), trim)));
}

} // namespace
