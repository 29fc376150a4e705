// The form check against the program's classes: the message of each kind of broken reference, a
// constant whose value changed in the program, and where the check of a whole form starts.
#include "WizardProject.h"

#include "CZVException.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace zvid;

namespace {

// One feature of each sort, so that a reference can name the wrong one: an attribute, a function,
// an inherited procedure, a procedure with one argument, and two constants. The names "gone" and
// "removed_feature" used below are absent here, which makes them removed features.
const char* const kUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class INTEGER
expanded
class STRING
class BOOLEAN
expanded
class DISPLAYABLE
procedure accept
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
function title STRING
procedure add_order
argument amount INTEGER
constant max_age INTEGER 150
constant vip BOOLEAN True
)";

// One link of a feature chain under the holder; null texts are left out.
stobject* AddLink(stobject* holder, char kind, const char* className, const char* featureName) {
    // The link is returned so that it can be the holder of the next one; nested calls therefore
    // build a chain from the outside in, as in AddLink(AddLink(h, 'T', ...), 'V', ...).
    stobject* link = zvf_add_property(holder, SortedTag, Callback, nullptr);
    zvf_set_prop_char(zvf_add_property(link, CharacterTag, FeatureKind, nullptr), kind);
    // A null leaves the property out altogether instead of storing an empty text, which is how the
    // cases with a missed class or feature handle are made.
    if (className)
        zvf_set_prop_str(zvf_add_property(link, StringTag, ClassName, nullptr), className);
    if (featureName)
        zvf_set_prop_str(zvf_add_property(link, StringTag, FeatureName, nullptr), featureName);
    return link;
}

// Records the argument as the resource remembers it, by class and name. The result is itself a
// holder: the argument's value is a link added under it.
stobject* AddArgument(stobject* call, const char* className, const char* name) {
    stobject* argument = zvf_add_property(call, SortedTag, Argument, nullptr);
    zvf_set_prop_str(zvf_add_property(argument, StringTag, ClassName, nullptr), className);
    zvf_set_prop_str(zvf_add_property(argument, StringTag, ArgumentName, nullptr), name);
    return argument;
}

// Stores the constant's value as the resource knows it, which the check compares with the value in
// the project.
void AddIntegerValue(stobject* link, int value) {
    zvf_set_prop_int(zvf_add_property(link, IntegerTag, Value, nullptr), value);
}

// One case: build fills an empty holder, and message is the whole expected text, compared exactly
// with its line breaks.
struct BrokenReference {
    const char* what;
    std::function<void(stobject* holder)> build;
    const char* message;
};

// Each case is built so that the check stops at the named fault. The removed constant, for
// example, has a stored value, so it can't be taken for the constant without one.
const BrokenReference kBroken[] = {
    {"a literal with a link",
     [](stobject* h) { AddLink(AddLink(h, 'L', nullptr, nullptr), 'V', "CUSTOMER", "name"); },
     "Literal has SubValue"},
    {"a constant with a link",
     [](stobject* h) { AddLink(AddLink(h, 'C', "CUSTOMER", "max_age"), 'V', "CUSTOMER", "name"); },
     "Constant has SubValue"},
    {"a constant without class", [](stobject* h) { AddLink(h, 'C', nullptr, "max_age"); },
     "Internal Error: Class handle is missed."},
    {"a constant without feature", [](stobject* h) { AddLink(h, 'C', "CUSTOMER", nullptr); },
     "Internal Error: Feature handle is missed."},
    {"a removed constant", [](stobject* h) { AddIntegerValue(AddLink(h, 'C', "CUSTOMER", "gone"), 1); },
     "Attribute \n\"gone\"\nis not found in the class\n\"CUSTOMER\""},
    {"a constant that became an attribute", [](stobject* h) { AddLink(h, 'C', "CUSTOMER", "name"); },
     "Feature\n\"CUSTOMER.name\"\n is not constant."},
    {"a constant without its value", [](stobject* h) { AddLink(h, 'C', "CUSTOMER", "max_age"); },
     "Constant \n\"CUSTOMER.max_age\"\nhas no value in the resource file."},
    {"a removed variable", [](stobject* h) { AddLink(h, 'V', "CUSTOMER", "gone"); },
     "Feature\n\"gone\"\nis not found in the class\n\"CUSTOMER\""},
    {"a procedure that became an attribute", [](stobject* h) { AddLink(h, 'P', "CUSTOMER", "name"); },
     "Feature\n\"CUSTOMER.name\"\n is not procedure."},
    {"a variable that became a function", [](stobject* h) { AddLink(h, 'v', "CUSTOMER", "title"); },
     "Feature\n\"CUSTOMER.title\"\n is not a function."},
    {"a function that became an attribute", [](stobject* h) { AddLink(h, 'F', "CUSTOMER", "name"); },
     "Feature\n\"CUSTOMER.name\"\n is not a variable."},
    {"a variable that became a procedure", [](stobject* h) { AddLink(h, 'V', "CUSTOMER", "accept"); },
     "Feature\n\"CUSTOMER.accept\"\nhas no type."},
    {"a call without its argument", [](stobject* h) { AddLink(h, 'P', "CUSTOMER", "add_order"); },
     "Number of arguments was changed.\nFeature: \"CUSTOMER.add_order\""},
    {"an argument without value",
     [](stobject* h) { AddArgument(AddLink(h, 'P', "CUSTOMER", "add_order"), "INTEGER", "amount"); },
     "Parameter missed.\nFeature: \"CUSTOMER.add_order\"\nArgument: \"amount\""},
    {"an argument of another class",
     [](stobject* h) {
         // The resource says STRING where the project now says INTEGER. The value is a STRING too
         // and agrees with the resource, so the conflict lies between the stored class and the
         // declared one.
         stobject* argument = AddArgument(AddLink(h, 'P', "CUSTOMER", "add_order"), "STRING", "amount");
         AddLink(argument, 'V', "CUSTOMER", "name");
     },
     "Expanded INTEGER does not conform to STRING\nFeature: \"CUSTOMER.add_order\"\nArgument: \"amount\""},
    {"a broken value of a good argument",
     [](stobject* h) {
         // Here the argument's class and name match the project, so the error can only come from
         // its value; the case shows that the check goes down into arguments.
         stobject* argument = AddArgument(AddLink(h, 'P', "CUSTOMER", "add_order"), "INTEGER", "amount");
         AddLink(argument, 'V', "CUSTOMER", "gone");
     },
     "Feature\n\"gone\"\nis not found in the class\n\"CUSTOMER\""},
    {"a broken link after a good step",
     [](stobject* h) { AddLink(AddLink(h, 'T', "CUSTOMER", nullptr), 'F', "CUSTOMER", "name"); },
     "Feature\n\"CUSTOMER.name\"\n is not a variable."},
    {"an unknown kind", [](stobject* h) { AddLink(h, 'X', "CUSTOMER", "name"); }, "Unknown feature tag"},
};

class FormReferenceCheckTest : public WizardProjectTest {
protected:
    void SetUp() override { OpenProject(kUniverse); }

    // The message of the check of the holder's reference, empty when it passes.
    std::string CheckMessage(CZVWidget* widget, stobject* holder) {
        try {
            widget->CheckReferenceItems(holder);
        } catch (CZVException* problem) {
            // The exception is thrown as a pointer and belongs to the catcher. Its text is copied
            // before the delete, since it may live inside the exception.
            const std::string message = problem->GetMessage();
            delete problem;
            return message;
        }
        return {};
    }
};

TEST_F(FormReferenceCheckTest, EachBrokenReferenceIsReportedWithItsMessage) {
    CZVDefaultWidget* form = NewCustomerForm(3);
    for (const BrokenReference& broken : kBroken) {
        SCOPED_TRACE(broken.what);
        // A fresh holder for each case: a sorted one keeps one item per sign, and all links here
        // share the Callback sign.
        stobject* holder = zvf_create_property(SortedTag, Properties, nullptr);
        broken.build(holder);

        // A mismatch does not end the loop, so the holder is still deleted and the remaining cases
        // still run.
        EXPECT_EQ(broken.message, CheckMessage(form, holder));

        zvf_delete_property(holder);
    }
    // None of these faults asks the user anything; they are reported by exception alone.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FormReferenceCheckTest, SoundReferencesPassAndABooleanConstantIgnoresCase) {
    CZVDefaultWidget* form = NewCustomerForm(3);
    // An ordered holder: a sorted one keeps one item per sign.
    stobject* holder = zvf_create_property(OrderedTag, Properties, nullptr);
    // A step of kind T needs a class but no feature, and the link after it is looked up in
    // CUSTOMER.
    AddLink(AddLink(holder, 'T', "CUSTOMER", nullptr), 'V', "CUSTOMER", "name");
    stobject* call = AddLink(holder, 'P', "CUSTOMER", "add_order");
    // Argument and constant are both INTEGER, and the stored 150 equals the project's max_age, so
    // neither the type check nor the value check objects.
    AddIntegerValue(AddLink(AddArgument(call, "INTEGER", "amount"), 'C', "CUSTOMER", "max_age"), 150);
    stobject* vip = AddLink(holder, 'C', "CUSTOMER", "vip");
    // The stored value is a boolean 1, while the project has the text "True"; the comparison must
    // not depend on case.
    zvf_set_prop_boo(zvf_add_property(vip, BooleanTag, Value, nullptr), 1);
    // A link of this kind passes with neither class nor feature.
    AddLink(holder, '*', nullptr, nullptr);

    EXPECT_EQ("", CheckMessage(form, holder));
    EXPECT_TRUE(boxes.Boxes().empty()) << "true against True asks nothing";
    zvf_delete_property(holder);
}

TEST_F(FormReferenceCheckTest, AChangedConstantIsCorrectedOnYesAndLeftOnNo) {
    CZVDefaultWidget* form = NewCustomerForm(3);
    // Each answer is paired with the value the resource must hold afterwards: Yes takes over the
    // project's 150, No keeps the stored 140.
    const struct {
        int answer;
        int value;
    } answers[] = {{IDYES, 150}, {IDNO, 140}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.answer);
        stobject* holder = zvf_create_property(SortedTag, Properties, nullptr);
        stobject* constant = AddLink(holder, 'C', "CUSTOMER", "max_age");
        AddIntegerValue(constant, 140);
        // The answer has to be set beforehand, because the question comes up inside the check.
        boxes.Answer(answer.answer);

        EXPECT_EQ("", CheckMessage(form, holder)) << "the check goes on";

        // Must be an ASSERT, as the lines below index the first box.
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Constant value error", boxes.Boxes()[0].caption);
        EXPECT_EQ("Constant \n\"CUSTOMER.max_age\"\nwas changed.\n140 - resource value\n150 - project value"
                  "\nCorrect this problem?",
                  boxes.Boxes()[0].text);
        // Read back from the same link, which shows that the correction is made in place in the
        // resource.
        EXPECT_EQ(answer.value, zvf_get_prop_int(zvf_get_prop(constant, Value)));
        // Forgets this round's question, so that the next round again finds exactly one.
        boxes.Clear();
        zvf_delete_property(holder);
    }
}

TEST_F(FormReferenceCheckTest, TheFormCheckReachesTheReferencesOfItsPlacedWidgets) {
    CZVDefaultWidget* form = NewCustomerForm(3);
    CZVUsedWidget* widget = Place(form, zvkind::EditStr, CRect(10, 10, 130, 31));
    // The action is fetched if the placed widget already has one and added otherwise, so the test
    // doesn't depend on what placing creates.
    stobject* action = PropertyServer::GetOrAddProp(widget->GetNode(), Action, SortedTag);
    AddLink(action, 'V', "CUSTOMER", "removed_feature");
    try {
        // Only the form is asked to check itself, while the broken reference sits in the widget's
        // node; the exception proves that the check went down to it. Without one, the next line
        // records the failure.
        form->SelfCheck();
        ADD_FAILURE() << "the check passed";
    } catch (CZVException* problem) {
        EXPECT_STREQ("Feature\n\"removed_feature\"\nis not found in the class\n\"CUSTOMER\"",
                     problem->GetMessage());
        // Caught by pointer, so it is deleted here, after its message has been compared.
        delete problem;
    }
}

} // namespace
