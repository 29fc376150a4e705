// The binding map of an edited node: its binding nodes, the code table, and the Defined change
// marker, which stands only beside an expression.
#include "BindingMap.h"

#include "FormFixture.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zvid;

namespace {

// Checks how item codes map to binding ids, how binding nodes are created under a widget, and how
// the Defined change marker comes and goes. The node tests work on a button in a fresh form and go
// through EnsureBindings and FindBindingNode; this helper counts the markers directly among a
// node's properties, because IsBindingInForce would not tell one from two.
int Markers(stobject* binding) {
    int count = 0;
    // Position 0 ends the walk.
    for (int pos = zvf_get_first_prop_position(binding); pos; pos = zvf_get_next_prop_position(binding, pos))
        count += zvf_get_item_sign(zvf_item_by_position(binding, pos)) == DefinedChange;
    return count;
}

// The members build on one another, the form from the file and the button from the form, so their
// order of declaration matters.
class BindingMapTest : public ::testing::Test {
protected:
    zvtest::ResourceFixture file;
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Bindings");
    zvtest::Widget button = form.Add(zvkind::Button, {10, 10, 80, 24}, "OK");
};

// Several codes may share an id: 9, 19 and 21 all give 193, and 14 and 18 both give 198. An id of
// 0 means that the code has no binding.
TEST(BindingCodes, ChoicesShareTheirGroupsBindingAndHeadingsHaveNone) {
    const struct {
        int code;
        int bindingId;
    } cases[] = {{41, 211}, {43, 207}, {46, 210}, {48, 220},  {51, 213},  {57, 219}, {14, 198},
                 {18, 198}, {9, 193},  {19, 193}, {21, 193},  {28, 141},  {67, 234}, {74, 234},
                 {75, 235}, {87, 247}, {88, 248}, {104, 255}, {118, 267}, {22, 0},   {33, 0},
                 {39, 0},   {42, 0},   {47, 0},   {66, 0},    {119, 0},   {200, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.bindingId, BindingIdOfCode(c.code));
    }
}

TEST_F(BindingMapTest, EnsuringAddsOnlyTheMissingBindingNodes) {
    const int first[] = {211, 207};
    stobject* map = EnsureBindings(button.Item(), first, 2);
    ASSERT_EQ(map, PropertyServer::GetProp3(button.Item(), Properties, Window, Bindings));
    EXPECT_EQ(SortedTag, zvf_get_item_tag(map));
    stobject* title = FindBindingNode(button.Item(), 211);
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(OrderedTag, zvf_get_item_tag(title));
    // Gives the node content, so that a second call which replaced it would be noticed.
    zvtest::WriteChain(title, {zvtest::Attribute("CUSTOMER", "name", "STRING")});

    // Two of the three ids exist already, so just 219 is added and the map ends with three
    // children.
    const int more[] = {211, 207, 219};
    EXPECT_EQ(map, EnsureBindings(button.Item(), more, 3));
    EXPECT_EQ(3, zvf_get_children_count(map));
    EXPECT_EQ(title, FindBindingNode(button.Item(), 211)) << "the bound title kept its expression";
    EXPECT_EQ(1, zvf_get_children_count(title));
    // 213 was never asked for, so looking it up must find nothing and not create it.
    EXPECT_EQ(nullptr, FindBindingNode(button.Item(), 213));
}

TEST_F(BindingMapTest, TheMarkerStandsOnlyBesideAnExpressionAndOneUncheckRemovesItWholly) {
    const int ids[] = {211, 207};
    EnsureBindings(button.Item(), ids, 2);
    stobject* empty = FindBindingNode(button.Item(), 207);
    AddDefinedChange(empty);
    EXPECT_FALSE(IsBindingInForce(empty)) << "no expression, no marker";

    stobject* title = FindBindingNode(button.Item(), 211);
    zvtest::WriteChain(title, {zvtest::Attribute("CUSTOMER", "name", "STRING")});
    AddDefinedChange(title);
    // The repeated call is deliberate: the count must stay at 1.
    AddDefinedChange(title);
    EXPECT_EQ(1, Markers(title)) << "added only where missing";
    EXPECT_TRUE(IsBindingInForce(title));

    // A foreign file may carry the marker twice.
    zvf_add_property(title, OrderedTag, DefinedChange, nullptr);
    // The title now carries two markers, one from AddDefinedChange and one added directly, and a
    // single call must take both.
    RemoveDefinedChange(title);
    EXPECT_EQ(0, Markers(title));
    EXPECT_TRUE(HasBindingExpression(title)) << "unchecking keeps the expression";
    AddDefinedChange(title);
    EXPECT_TRUE(IsBindingInForce(title)) << "checking again brings it back";
}

} // namespace
