/*
 * Builds action lists on a form's events and checks where new, referenced and moved instructions
 * land and which instructions a list may hold. The tests fill a list through the fixture's
 * ActionList, call the itemlayout functions on the same item, then read the children back by
 * position. Positions count from 1. When a list has an anchor, its pair of items takes positions 1
 * and 2, so the first instruction stands at 3.
 */
#include "ActionLayout.h"

#include "FormFixture.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zvid;
using itemlayout::ListKind;

namespace {

// Collects the signs of the direct children in list order; position 0 ends the walk, so an empty
// list gives an empty vector. Nested parts do not show up.
std::vector<int> Signs(stobject* list) {
    std::vector<int> signs;
    for (int pos = zvf_get_first_prop_position(list); pos != 0; pos = zvf_get_next_prop_position(list, pos))
        signs.push_back(zvf_get_item_sign(zvf_item_by_position(list, pos)));
    return signs;
}

// Gives each test a new form with an OnClick list. The members depend on one another in the order
// they are declared: the form comes from the fixture and the list from the form, so the fixture
// has to stay first.
class ActionLayout : public ::testing::Test {
protected:
    zvtest::ResourceFixture fixture;
    zvtest::Widget form = fixture.AddForm("CUSTOMER", 1, "Customer");
    stobject* onClick = form.Event(Mouse, OnClick).Item();
    zvtest::Chain call = {zvtest::Procedure("CUSTOMER", "save", "()V")};
};

} // namespace

// The anchor counts as two children, and the rescue clause stays last although IF and SetFocus are
// added after it.
TEST_F(ActionLayout, NewInstructionsGoBeforeTheRescueClauseBehindTheAnchorPair) {
    zvtest::ActionList list(onClick);
    list.Anchor("saving").Call(call);
    // Retry goes into the rescue clause, not into the list, so it is missing from the signs
    // expected below.
    list.Rescue().Retry();
    list.If();
    EXPECT_EQ((std::vector<int>{Anchor, AnchorKind, Callback, IfInstruction, Rescue}), Signs(onClick));

    list.SetFocus(2);
    EXPECT_EQ((std::vector<int>{Anchor, AnchorKind, Callback, IfInstruction, SetFocus, Rescue}),
              Signs(onClick));
}

// The parts are added as Else, Then, Until and read back as Until, Then, Else: the sorted
// container sets the order, not the calls. NewIf and NewLoop have to give the same kind of order.
TEST_F(ActionLayout, IfAndLoopPartsComeOutInSignOrder) {
    stobject* instruction = zvf_create_property(SortedTag, IfInstruction, nullptr);
    for (int part : {Else, Then, Until})
        zvf_add_property(instruction, OrderedTag, part, nullptr);
    EXPECT_EQ((std::vector<int>{Until, Then, Else}), Signs(instruction));
    // The instruction was created without a parent; this hangs it in the form's list.
    itemlayout::AppendInstruction(onClick, instruction);
    EXPECT_EQ((std::vector<int>{Until, Then, Else}), Signs(itemlayout::NewIf()));
    EXPECT_EQ((std::vector<int>{From, Until, Loop}), Signs(itemlayout::NewLoop()));
}

// The list starts as anchor pair, call at 3 and comment at 4. "a" goes behind the comment. "b" has
// the anchor selected but must not split the pair, so it lands at 3. "c" has no selection and also
// takes 3, which pushes "b" to 4, the call to 5, the comment to 6 and "a" to 7.
TEST_F(ActionLayout, ReferencesGoBehindTheSelectionOrToTheTop) {
    zvtest::ActionList list(onClick);
    list.Anchor("first").Call(call).Comment("note");
    // Both items are fetched before the first insertion, because positions shift with each one
    // while the pointers still name the same items.
    stobject* anchor = zvf_item_by_position(onClick, 1);
    stobject* comment = zvf_item_by_position(onClick, 4);

    itemlayout::InsertReference(onClick, "a", comment);
    itemlayout::InsertReference(onClick, "b", anchor);
    itemlayout::InsertReference(onClick, "c", nullptr);
    EXPECT_EQ((std::vector<int>{Anchor, AnchorKind, Reference, Reference, Callback, Comment, Reference}),
              Signs(onClick));
    EXPECT_STREQ("c", zvf_get_prop_str(zvf_item_by_position(onClick, 3)));
    EXPECT_STREQ("b", zvf_get_prop_str(zvf_item_by_position(onClick, 4)));
    EXPECT_STREQ("a", zvf_get_prop_str(zvf_item_by_position(onClick, 7)));
}

// "one" and "two" start at 3 and 4. Without a target "top" takes 3 and moves them to 4 and 5;
// "behind one" then takes 5 and "two" ends at 6.
TEST_F(ActionLayout, MovedInstructionsGoBehindTheTargetOrBehindTheAnchorPair) {
    zvtest::ActionList list(onClick);
    list.Anchor("moving").Comment("one").Comment("two");
    stobject* one = zvf_item_by_position(onClick, 3);
    itemlayout::InsertMoved(onClick, itemlayout::NewComment("top"), nullptr);
    itemlayout::InsertMoved(onClick, itemlayout::NewComment("behind one"), one);
    const char* expected[] = {"top", "one", "behind one", "two"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(expected[i], zvf_get_prop_str(zvf_item_by_position(onClick, 3 + i)));
}

// The second item of the pair holds the kind of list as a letter, "B" for the boolean list of
// IsValid. The top position is 3 behind a pair and 1 in a list without an anchor.
TEST_F(ActionLayout, AnchorPairNamesTheListKind) {
    stobject* valid = form.Event(State, IsValid).Item();
    zvtest::ActionList(valid).Anchor("check");
    EXPECT_EQ(ListKind::Booleans, itemlayout::ListKindOf(valid));
    EXPECT_STREQ("B", zvf_get_prop_str(zvf_item_by_position(valid, 2)));
    EXPECT_EQ(ListKind::Procedures, itemlayout::ListKindOf(onClick));
    EXPECT_EQ(3, itemlayout::TopPosition(valid));
    EXPECT_EQ(1, itemlayout::TopPosition(onClick));
}

// What a list may hold depends on where it hangs: a rescue clause fits once, directly in an
// event's list, and Retry needs a rescue clause somewhere around it.
TEST_F(ActionLayout, EachInstructionStandsOnlyWhereItCanRun) {
    zvtest::ActionList list(onClick);
    auto parts = list.If();
    stobject* rescue = list.Rescue().Item();
    stobject* ifInRescue = itemlayout::NewIf();
    // This IF has to hang in the rescue clause before the table is checked, since its THEN part
    // may hold Retry just because of that place.
    itemlayout::AppendInstruction(rescue, ifInRescue);
    stobject* isVisible = form.Event(State, IsVisible).Item();
    stobject* freshList = form.Event(Mouse, OnDoubleClick).Item();

    // onClick already has its rescue clause and freshList has none, which is the whole difference
    // between the second and third rows.
    struct Case {
        const char* name;
        stobject* list;
        int sign;
        bool allowed;
    } cases[] = {
        {"call in a procedure list", onClick, Callback, true},
        {"second rescue clause", onClick, Rescue, false},
        {"first rescue clause", freshList, Rescue, true},
        {"rescue in a THEN part", parts.then.Item(), Rescue, false},
        {"rescue in a rescue clause", rescue, Rescue, false},
        {"rescue in a condition", parts.condition.Item(), Rescue, false},
        {"IF in a condition", parts.condition.Item(), IfInstruction, false},
        {"comment in a condition", parts.condition.Item(), Comment, true},
        {"retry outside a rescue clause", onClick, Retry, false},
        {"retry in a rescue clause", rescue, Retry, true},
        {"retry in an IF inside a rescue clause", zvf_get_prop(ifInRescue, Then), Retry, true},
        {"retry in an IF outside a rescue clause", parts.then.Item(), Retry, false},
        {"set focus in a state list", isVisible, SetFocus, true},
        {"set focus in a condition", parts.condition.Item(), SetFocus, false},
        {"no-op", onClick, NoOp, false},
    };
    // MayHold is asked without inserting anything, so the rows do not affect one another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.allowed, itemlayout::MayHold(c.list, c.sign));
    }
}
