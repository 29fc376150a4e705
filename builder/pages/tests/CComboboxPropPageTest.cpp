// The ComboBox page's two values typed in place: the labels a value accepts, the literal written
// to the edited combo box only, and what another combo box shows.
#include "StylePageFixture.h"

#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

using namespace zvid;
using pagestest::StylePageTest;

namespace {

// Types values into the ComboBox page's two rows and reads the stored literal back from the
// widget's node. Two combo boxes are used: the first is edited, while the second shows whether a
// value leaks to another widget or into its labels. A row without a value shows its caption, so
// the label text also tells whether a literal exists.
constexpr int kIndexCode = 111;
constexpr int kItemCode = 112;

class ComboboxPageTest : public StylePageTest {
protected:
    ComboboxPageTest() { Open(zvkind::Combobox, 13); }
    // The literal's value at 44/115/sign of the widget, or -1 without one.
    static int Literal(CZVUsedWidget* widget, int sign) {
        using P = PropertyServer;
        // The two values lie side by side in the combo box's property group, and the sign chooses
        // between them.
        stobject* expression = P::GetProp4(widget->GetNode(), Properties, ComboBoxGroup, sign, Callback);
        if (!expression)
            return -1;
        EXPECT_EQ('L', P::GetPropChar(P::GetProp(expression, FeatureKind)));
        return P::GetPropInt(P::GetProp(expression, Value));
    }
};

TEST_F(ComboboxPageTest, SelectedIndexTakesOnlyPositiveNumbersAndABlankLabelRemovesIt) {
    EXPECT_EQ("Selected index", Text(kIndexCode));
    EXPECT_EQ(3, State(kIndexCode)) << "an unbound value";
    const struct {
        const char* typed;
        int stored;
    } accepted[] = {{"1", 1}, {"007", 7}, {"2147483647", 2147483647}};
    // The number is stored but the label stays as typed: "007" stores 7 and still shows "007".
    // 2147483647 is the largest int.
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.typed);
        EditLabel(Tree(), TreePage().FindItemByCode(kIndexCode), c.typed);
        EXPECT_EQ(c.stored, Literal(first, zvid::Selection));
        EXPECT_EQ(c.typed, Text(kIndexCode));
    }
    EXPECT_EQ(-1, Literal(second, zvid::Selection)) << "the value is the edited combo box's only";
    // Each refused label must leave the last accepted value in place. "2147483648" is one past the
    // largest int, and " 5" fails for its leading blank, although a label of blanks alone is
    // accepted below and removes the value.
    for (const char* refused : {"0", "000", "-4", "seven", " 5", "2147483648", "9999999999"}) {
        SCOPED_TRACE(refused);
        EditLabel(Tree(), TreePage().FindItemByCode(kIndexCode), refused);
        EXPECT_EQ(2147483647, Literal(first, zvid::Selection));
        EXPECT_EQ("2147483647", Text(kIndexCode));
    }
    EditLabel(Tree(), TreePage().FindItemByCode(kIndexCode), "  ");
    EXPECT_EQ(-1, Literal(first, zvid::Selection));
    EXPECT_EQ("Selected index", Text(kIndexCode));
}

TEST_F(ComboboxPageTest, AnotherComboBoxShowsItsOwnValuesAndTheCaptionsWithoutThem) {
    EditLabel(Tree(), TreePage().FindItemByCode(kItemCode), "4");
    EXPECT_EQ(4, Literal(first, SelectedItem));
    EXPECT_EQ(-1, Literal(first, zvid::Selection)) << "the two values are apart";
    // Selecting the other combo box reloads the rows, so the 4 typed for the first must give way
    // to the caption.
    Select({second});
    EXPECT_EQ("Selected item", Text(kItemCode));
    EXPECT_EQ("Selected index", Text(kIndexCode));
    EditLabel(Tree(), TreePage().FindItemByCode(kIndexCode), "2");
    // Back on the first one, its 4 returns and the 2 typed for the second does not show.
    Select({first});
    EXPECT_EQ("4", Text(kItemCode));
    EXPECT_EQ("Selected index", Text(kIndexCode));
    EXPECT_EQ(2, Literal(second, zvid::Selection));
}

} // namespace
