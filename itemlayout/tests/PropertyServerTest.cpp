/*
 * Builds small item trees and checks the path operations on them: lookup, defaults for missing
 * items, creation along a path and the dotted name of an expression. Each test makes its own Root,
 * whose file owns the tree, and compares the returned pointers with those it kept while building.
 * Item identity is what most checks turn on, since it shows whether a step was found or made anew.
 * The creation tests also look at tags and child counts, to catch inner steps of the wrong sort
 * and needless duplicates.
 */
#include "PropertyServer.h"

#include "FormLayout.h"

#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvid;
using itemlayout::AddInt;
using itemlayout::AddString;

namespace {

// A form of a fresh resource file; closing the file frees every item the test made under it.
struct Root {
    // Declared before the item, which is made from it; members are set up in this order.
    zvbase* base = zvf_new_base("test", 0xEFFE);
    stobject* item = zvf_add_form(base, "TEST", 1, "test");
    // Ends the life of all items below the form too, so a pointer from a test must not be used
    // after its Root is gone.
    ~Root() { zvf_close_base(base); }
};

} // namespace

// The id Size is put in two places, as the font's size and as the rectangle, to show that a lookup
// follows the path and does not search the tree.
TEST(PropertyServer, PathLookupsStopAtTheFirstMissingStep) {
    Root root;
    stobject* properties = zvf_add_property(root.item, OrderedTag, Properties, nullptr);
    stobject* window = zvf_add_property(properties, SortedTag, Window, nullptr);
    stobject* font = zvf_add_property(window, SortedTag, Font, nullptr);
    stobject* fontSize = AddInt(font, Size, 10);
    stobject* style = AddInt(window, Style, 7);
    stobject* rect = zvf_add_property(root.item, SortedTag, Size, nullptr);
    stobject* x = AddInt(rect, X, 3);

    // The lookups run while the table is filled, after the tree is complete. X is a plain integer
    // without children, so a path leading through it has to end in null. In the rows with two
    // start items, a null one counts as lacking the path and the other is tried.
    struct Case {
        const char* name;
        stobject* found;
        stobject* expected;
    } cases[] = {
        {"one step", PropertyServer::GetProp(root.item, Properties), properties},
        {"two steps", PropertyServer::GetProp2(root.item, Size, X), x},
        {"three steps", PropertyServer::GetProp3(root.item, Properties, Window, Style), style},
        {"font size, not the rectangle", PropertyServer::GetProp4(root.item, Properties, Window, Font, Size),
         fontSize},
        {"missing first step", PropertyServer::GetProp3(root.item, Menu, Window, Style), nullptr},
        {"missing middle step", PropertyServer::GetProp3(root.item, Properties, FormGroup, Type), nullptr},
        {"path through a simple item", PropertyServer::GetProp5(root.item, Size, X, 1, 2, 3), nullptr},
        {"second item when the first lacks it", PropertyServer::GetPropOr2(nullptr, root.item, Size, X), x},
        {"first item wins", PropertyServer::GetPropOr(root.item, nullptr, Size), rect},
        {"neither has it", PropertyServer::GetPropOr(properties, window, Menu), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, c.found);
    }
}

// A stored 0 or false is a value like any other: the default 7 comes back for null, but not for
// the item that holds 0.
TEST(PropertyServer, DefaultsApplyOnlyToMissingItems) {
    Root root;
    stobject* zero = AddInt(root.item, X, 0);
    stobject* no = zvf_add_property(root.item, BooleanTag, AutoUpdate, nullptr);
    zvf_set_prop_boo(no, 0);
    stobject* letter = zvf_add_property(root.item, CharacterTag, FeatureKind, nullptr);
    zvf_set_prop_char(letter, 'F');

    EXPECT_EQ(7, PropertyServer::GetPropIntDef(nullptr, 7));
    EXPECT_EQ(0, PropertyServer::GetPropIntDef(zero, 7));
    EXPECT_EQ(1, PropertyServer::GetPropBoolDef(nullptr, 1));
    EXPECT_EQ(0, PropertyServer::GetPropBoolDef(no, 1));
    EXPECT_EQ('L', PropertyServer::GetPropCharDef(nullptr, 'L'));
    EXPECT_EQ('F', PropertyServer::GetPropCharDef(letter, 'L'));
}

// Starting from a bare form, Properties and Window are made as sorted containers and just the last
// step gets the tag that was passed.
TEST(PropertyServer, CreationMakesMissingInnerStepsSortedAndReusesExistingOnes) {
    Root root;
    stobject* made = PropertyServer::GetOrAddProp3(root.item, Properties, Window, Style, IntegerTag);
    EXPECT_EQ(IntegerTag, zvf_get_item_tag(made));
    EXPECT_EQ(SortedTag, zvf_get_item_tag(PropertyServer::GetProp(root.item, Properties)));
    EXPECT_EQ(SortedTag, zvf_get_item_tag(PropertyServer::GetProp2(root.item, Properties, Window)));
    EXPECT_EQ(made, PropertyServer::GetProp3(root.item, Properties, Window, Style));

    // In a second file Properties already exists as an ordered container. It must be used as it
    // is, neither replaced nor doubled, so the form still has one child.
    Root other;
    stobject* ordered = zvf_add_property(other.item, OrderedTag, Properties, nullptr);
    PropertyServer::GetOrAddProp3(other.item, Properties, Window, Style, IntegerTag);
    EXPECT_EQ(ordered, PropertyServer::GetProp(other.item, Properties));
    EXPECT_EQ(1, zvf_get_children_count(other.item));
}

// Two calls with the same path give two different entries. With the one added directly, the list
// holds 1 + 2 = 3 children, so a caller who wants to reuse an entry must look it up first.
TEST(PropertyServer, LastStepIsAlwaysMadeAnewUnderAnOrderedParent) {
    Root root;
    stobject* list = zvf_add_property(root.item, OrderedTag, Children, nullptr);
    PropertyServer::GetOrAddProp(list, Entry, OrderedTag);
    stobject* first = PropertyServer::GetOrAddProp2(root.item, Children, Entry, OrderedTag);
    stobject* second = PropertyServer::GetOrAddProp2(root.item, Children, Entry, OrderedTag);
    EXPECT_NE(first, second);
    EXPECT_EQ(3, zvf_get_children_count(list));
}

// The path is an array of ids that ends with 0, so 0 cannot be a step in it. Walking the same path
// twice gives the same item here, where the parent made on the way is sorted.
TEST(PropertyServer, PathWalkCreatesInnerStepsSortedAndTheLastWithTheTag) {
    Root root;
    const int ids[] = {Children, Entry, 0};
    stobject* last = PropertyServer::GetOrAddPath(root.item, ids, OrderedTag);
    EXPECT_EQ(SortedTag, zvf_get_item_tag(PropertyServer::GetProp(root.item, Children)));
    EXPECT_EQ(OrderedTag, zvf_get_item_tag(last));
    EXPECT_EQ(last, PropertyServer::GetOrAddPath(root.item, ids, OrderedTag));

    // With no ids the walk ends where it starts: the item itself comes back, the tag plays no part
    // and no child is added, so the count stays at 1.
    const int empty[] = {0};
    EXPECT_EQ(root.item, PropertyServer::GetOrAddPath(root.item, empty, IntegerTag));
    EXPECT_EQ(1, zvf_get_children_count(root.item));
    // The closing 0 is not counted: {0} has length 0 and the array of four below has length 3.
    EXPECT_EQ(0, PropertyServer::PathLength(empty));
    const int three[] = {Properties, Window, Style, 0};
    EXPECT_EQ(3, PropertyServer::PathLength(three));
}

// A name is read along a chain of nested Callback items, each of which may carry a FeatureName. A
// link without a name adds neither text nor a dot, so x, unnamed, z gives "x.z" and not "x..z".
TEST(PropertyServer, QualifiedNameJoinsTheNamedLinksOrGivesTheLiteral) {
    Root root;
    // Several value references side by side, as in an ordered action list.
    stobject* list = zvf_add_property(root.item, OrderedTag, Children, nullptr);
    stobject* outer = zvf_add_property(list, OrderedTag, Callback, nullptr);
    AddString(outer, FeatureName, "x");
    stobject* middle = zvf_add_property(outer, OrderedTag, Callback, nullptr);
    stobject* inner = zvf_add_property(middle, OrderedTag, Callback, nullptr);
    AddString(inner, FeatureName, "z");
    EXPECT_STREQ("x.z", PropertyServer::GetQualifiedName(outer).get());

    // A chain in which no link has a name gives an empty text, not null, so the result can be
    // compared as a string.
    stobject* unnamed = zvf_add_property(list, OrderedTag, Callback, nullptr);
    zvf_add_property(unnamed, OrderedTag, Callback, nullptr);
    EXPECT_STREQ("", PropertyServer::GetQualifiedName(unnamed).get());

    // 300 characters are cut to 255, which leaves the last of the 256 bytes for the terminator.
    const std::string longText(300, 'a');
    stobject* literal = zvf_add_property(list, OrderedTag, Callback, nullptr);
    AddString(literal, Value, longText.c_str());
    // The letter 'L' marks the item as a literal, whose value is given in place of a feature path.
    zvf_set_prop_char(zvf_add_property(literal, CharacterTag, FeatureKind, nullptr), 'L');
    // The buffer belongs to the returned unique_ptr, a temporary here, so its text has to be used
    // within this same statement.
    EXPECT_EQ(longText.substr(0, 255), PropertyServer::GetQualifiedName(literal).get());

    // A literal need not hold a string: the integer 42 comes back as the text "42".
    stobject* number = zvf_add_property(list, OrderedTag, Callback, nullptr);
    AddInt(number, Value, 42);
    zvf_set_prop_char(zvf_add_property(number, CharacterTag, FeatureKind, nullptr), 'L');
    EXPECT_STREQ("42", PropertyServer::GetQualifiedName(number).get());
}
