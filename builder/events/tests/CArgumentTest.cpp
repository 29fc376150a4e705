// Arguments of calls over the shop's Eiffel repository: literals typed into their labels with the
// messages for each kind of refusal, features dropped on them with the conformance messages, and
// clearing a value.
#include "CArgument.h"
#include "CCallback.h"
#include "CJavaAttribute.h"
#include "EventTreeFixture.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "ShopRepositories.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvid;
using eventtest::ChildAt;
using eventtest::EventTree;

namespace {

const char* const kInputError =
    "Invalid value or incorrect type\nUse Del key if you want to delete parameter.";
const char* const kPrimaryTypesOnly =
    "You can type literal parameters only for primary types\n(int, boolean, String, char, double, ...)";

// The rows of a test share one fixture, one tree pointer and one message box hook, so each row
// makes a new form and clears the boxes.
class Arguments : public ::testing::Test {
protected:
    // The tests look up classes and features in the shop's repository, so it has to be open before
    // they start.
    void SetUp() override { shoptest::OpenEiffelShop(); }

    // The argument of a one-argument call in the OnClick list of a new form, shown in a tree.
    CArgument* ArgumentOf(const char* className,
                          std::variant<std::monostate, zvtest::Chain, zvtest::Literal> value = {}) {
        // The number is raised before use, so the forms of one fixture are ORDER_FORM 1, 2, 3 and
        // so on and do not clash.
        zvtest::ActionList onClick =
            fixture.AddForm("ORDER_FORM", ++formNumber, "Order").Event(Mouse, OnClick);
        onClick.Call(
            {zvtest::Procedure("ORDER_FORM", "submit", "(X)V", {zvtest::Arg{"given", className, value}})});
        // Replaces the tree of the call before. An argument returned earlier was an item of that
        // old tree, so use only the latest one.
        tree = std::make_unique<EventTree>(onClick.Item());
        CEventItem* call = ChildAt(tree->Root(), 0);
        // Arguments are children of the call item, so the call is opened before child 0 is read.
        // The cast gives null if that child is of another class, which the tests assert against.
        call->Expand();
        return dynamic_cast<CArgument*>(ChildAt(call, 0));
    }
    // A literal lies two steps down: the argument's Callback contains a Value. Null means that
    // there is no Callback or that it has no Value in it.
    stobject* LiteralValue(CArgument* argument) {
        stobject* value = zvf_get_prop(argument->GetNode(), Callback);
        return value ? zvf_get_prop(value, Value) : nullptr;
    }

    // Declared before the tree and therefore destroyed after it, so the nodes that the tree shows
    // outlive the tree.
    zvtest::ResourceFixture fixture;
    int formNumber = 0;
    std::unique_ptr<EventTree> tree;
    zvtest::MessageBoxHook boxes;
};

// Each row types into a fresh argument and checks the result, the label, the stored node and the
// box together. A number must be used up whole, so 12abc is refused just like abc, and so is an
// empty text. Accepted text can be shown in another form: 0.5 becomes 0.5000000 and True becomes
// true. CUSTOMER is a class that takes no literals and NOWHERE one that is not found, and each has
// its own message.
TEST_F(Arguments, TypedLiteralsAreStoredOnlyForTheirBasicClass) {
    const struct {
        const char* className;
        const char* typed;
        bool stored;
        int tag;
        const char* label; // afterwards
        const char* box;   // null: none
        const char* caption;
    } cases[] = {
        {"INTEGER", "42", true, IntegerTag, "42", nullptr, nullptr},
        {"INTEGER", "abc", false, 0, "given : INTEGER ", kInputError, "Input error"},
        {"INTEGER", "12abc", false, 0, "given : INTEGER ", kInputError, "Input error"},
        {"INTEGER", "", false, 0, "given : INTEGER ", kInputError, "Input error"},
        {"DOUBLE", "0.5", true, DoubleTag, "0.5000000", nullptr, nullptr},
        {"DOUBLE", "half", false, 0, "given : DOUBLE ", kInputError, "Input error"},
        {"BOOLEAN", "True", true, BooleanTag, "true", nullptr, nullptr},
        {"BOOLEAN", "maybe", false, 0, "given : BOOLEAN ", kInputError, "Input error"},
        {"STRING", "Hello, customer", true, StringTag, "Hello, customer", nullptr, nullptr},
        {"CUSTOMER", "x", false, 0, "given : CUSTOMER ", kPrimaryTypesOnly, "Error"},
        {"NOWHERE", "x", false, 0, "given : NOWHERE ", "NOWHERE", "Class does not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + c.typed);
        boxes.Clear();
        CArgument* argument = ArgumentOf(c.className);
        ASSERT_NE(nullptr, argument);
        EXPECT_EQ(c.stored, argument->SetLiteral(c.typed));
        EXPECT_EQ(c.label, tree->Tree().GetItemText(argument->GetTreeItem()));
        stobject* literal = LiteralValue(argument);
        EXPECT_EQ(c.stored, literal != nullptr);
        if (literal) {
            EXPECT_EQ(c.tag, zvf_get_item_tag(literal));
            // Beside the value, the stored node carries the kind 'L', which marks it as a literal.
            EXPECT_EQ('L', zvf_get_prop_char(zvf_get_prop(argument->GetValue(), FeatureKind)));
        }
        // Asserted because Boxes()[0] below exists only when the count is right.
        ASSERT_EQ(c.box ? 1u : 0u, boxes.Boxes().size());
        if (c.box) {
            EXPECT_EQ(c.box, boxes.Boxes()[0].text);
            EXPECT_EQ(c.caption, boxes.Boxes()[0].caption);
        }
    }
}

// The text "five" is refused and both the node and the shown text stay at 5. Then 0x10 is read as
// hexadecimal, and its 16 takes the place of the 5 instead of being added beside it.
TEST_F(Arguments, ARefusedLiteralKeepsTheValueBefore) {
    CArgument* argument = ArgumentOf("INTEGER", zvtest::Literal{IntegerTag, "5"});
    ASSERT_NE(nullptr, argument);
    EXPECT_TRUE(argument->CanEditLiteral());
    EXPECT_FALSE(argument->SetLiteral("five"));
    EXPECT_EQ(5, zvf_get_prop_int(LiteralValue(argument)));
    EXPECT_STREQ("5", argument->GetText());
    EXPECT_TRUE(argument->SetLiteral("0x10"));
    EXPECT_EQ(16, zvf_get_prop_int(LiteralValue(argument)));
    EXPECT_EQ(3, zvf_get_children_count(argument->GetNode())) << "one value, beside name and class";
}

// The feature's class must conform to that of the argument. INTEGER is expanded, so it and STRING
// refuse each other, with a different wording in each direction. The feature reset is reported
// with the class ?Unknown. An argument of class NOWHERE refuses the drop without a box, whereas
// typing a literal into one shows a message.
TEST_F(Arguments, DroppedFeaturesMustConformToTheArgumentsClass) {
    ClassEntry* orderForm = shoptest::ClassNamed("ORDER_FORM");
    ClassEntry* customer = shoptest::ClassNamed("CUSTOMER");
    const struct {
        const char* argumentClass;
        ClassEntry* owner;
        const char* feature;
        bool taken;
        const char* box; // null: none
        int image;       // afterwards
    } cases[] = {
        {"INTEGER", orderForm, "total", true, nullptr, ArgumentWithValueImage},
        {"STRING", orderForm, "summary", true, nullptr, ArgumentCallingFunctionImage},
        {"INTEGER", orderForm, "summary", false, "STRING does not conform to expanded INTEGER",
         ArgumentWithoutValueImage},
        {"STRING", orderForm, "total", false, "Expanded INTEGER does not conform to STRING",
         ArgumentWithoutValueImage},
        {"STRING", orderForm, "customer", false, "CUSTOMER does not conform to STRING",
         ArgumentWithoutValueImage},
        {"STRING", customer, "reset", false, "?Unknown does not conform to STRING",
         ArgumentWithoutValueImage},
        {"NOWHERE", orderForm, "total", false, nullptr, ArgumentWithoutValueImage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.feature) + " on " + c.argumentClass);
        boxes.Clear();
        CArgument* argument = ArgumentOf(c.argumentClass);
        ASSERT_NE(nullptr, argument);
        AttributeEntry* entry = shoptest::FeatureNamed(c.owner, c.feature);
        std::unique_ptr<CJavaAttribute> feature;
        // Fields and methods have separate wrapper classes, and SetArgument takes both through
        // their common base.
        if (entry->IsField())
            feature = std::make_unique<CJavaField>(entry, 0);
        else
            feature = std::make_unique<CJavaMethod>(entry, 0);
        EXPECT_EQ(c.taken, argument->SetArgument(feature.get()));
        // A taken feature puts its own name on the label, such as total; a refused one leaves the
        // empty form, "given : INTEGER " with its space at the end.
        EXPECT_EQ(c.taken ? c.feature : std::string("given : ") + c.argumentClass + " ",
                  tree->Tree().GetItemText(argument->GetTreeItem()));
        EXPECT_EQ(c.image, argument->GetImage());
        ASSERT_EQ(c.box ? 1u : 0u, boxes.Boxes().size());
        if (c.box) {
            EXPECT_EQ(c.box, boxes.Boxes()[0].text);
            EXPECT_EQ("Error", boxes.Boxes()[0].caption);
        }
    }
}

// Delete returns false although the value is cleared: as in the event item tests, the result tells
// whether other items changed, and here none did.
TEST_F(Arguments, DeleteClearsTheValueAndOnlyThat) {
    CArgument* argument = ArgumentOf("STRING", zvtest::Literal{StringTag, "kept"});
    ASSERT_NE(nullptr, argument);
    EXPECT_FALSE(argument->Delete());
    EXPECT_EQ(nullptr, argument->GetValue());
    EXPECT_EQ(nullptr, zvf_get_prop(argument->GetNode(), Callback));
    EXPECT_EQ("given : STRING ", tree->Tree().GetItemText(argument->GetTreeItem()));
    // The name and the class remain, so the argument is back in the state of one that was given no
    // value.
    EXPECT_EQ(2, zvf_get_children_count(argument->GetNode()));
    // Without a value there is nothing to clear.
    EXPECT_FALSE(argument->Delete());
    EXPECT_EQ(2, zvf_get_children_count(argument->GetNode()));
}

} // namespace
