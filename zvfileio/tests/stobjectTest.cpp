// The item tree through the store's exports: values, containers, positions and editing.
#include "StoreTestSupport.h"

#include "zvfileio/streams/CMemoryFile.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace storetest;

// A null text leaves the default of the tag in place: 0, true, an empty character or 0.0000000. A
// Str is the exception to a readable default, because without a text it holds null and not "".
TEST(stobject, NewItemsAreClonesOfTheirPrototype) {
    struct {
        int tag;
        const char* text;
    } cases[] = {{Integer, "0"}, {Str, nullptr}, {Boolean, "true"}, {Character, ""}, {Double, "0.0000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // Sign 42 is used by no other test here, so reading it back shows that the sign comes from
        // the argument and not from a default.
        OwnedItem item(zvf_create_property(c.tag, 42, nullptr));
        EXPECT_EQ(c.tag, zvf_get_item_tag(item.get()));
        EXPECT_EQ(42, zvf_get_item_sign(item.get()));
        EXPECT_EQ(nullptr, zvf_get_parent_prop(item.get()));
        if (c.text)
            EXPECT_STREQ(c.text, zvf_get_simple_item_value(item.get()));
        else
            EXPECT_EQ(nullptr, zvf_get_simple_item_value(item.get()));
    }
    // The default is read once more through the typed getter, so the text "true" and the number 1
    // are held to agree.
    OwnedItem flag(zvf_create_property(Boolean, 1, nullptr));
    EXPECT_EQ(1, zvf_get_prop_boo(flag.get()));
}

// A setter returns 1 when it takes the text and 0 when it refuses it, and a refusal must leave the
// old value. Integers follow the C prefixes, so "0x10" gives 16 and "010" gives 8. "abc" counts as
// accepted and gives 0, while an empty text is refused. 4294967295 still fits 32 bits and wraps to
// -1, but 99999999999 does not fit and is refused.
TEST(stobject, ValueTextsAreAcceptedOrRefusedByKind) {
    struct {
        int tag;
        const char* text;
        int accepted;
        // For a refused text this is the start value, so these rows depend on the start values
        // chosen in the loop below.
        const char* value_after;
    } cases[] = {
        {Integer, "0x10", 1, "16"},
        {Integer, "010", 1, "8"},
        {Integer, "-5", 1, "-5"},
        {Integer, "abc", 1, "0"},
        {Integer, "", 0, "7"},
        {Integer, "99999999999", 0, "7"},
        {Integer, "4294967295", 1, "-1"},
        {Boolean, "TRUE", 1, "true"},
        {Boolean, "False", 1, "false"},
        {Boolean, "yes", 0, "true"},
        {Boolean, "1", 0, "true"},
        {Boolean, "", 0, "true"},
        {Character, "xyz", 1, "x"},
        {Character, "", 0, "q"},
        {Double, "2.5", 1, "2.5000000"},
        {Double, "-1e3", 1, "-1000.0000000"},
        {Double, "1e999", 0, "0.0000000"},
        {Double, "", 0, "0.0000000"},
        {Str, "", 1, ""},
        {Str, "text", 1, "text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as tag " + std::to_string(c.tag));
        // Integer and Character start from 7 and q, which differ from their defaults, so a refused
        // text can be told from one that reset the item. The other tags start from their defaults,
        // and Boolean therefore shows true after a refusal.
        const char* start = c.tag == Integer ? "7" : c.tag == Character ? "q" : nullptr;
        OwnedItem item(zvf_create_property(c.tag, 1, start));
        EXPECT_EQ(c.accepted, zvf_set_simple_item_value(item.get(), c.text));
        // A Str starts out null here, so this also shows that accepting "" stores an empty text
        // instead of leaving null.
        ASSERT_NE(nullptr, zvf_get_simple_item_value(item.get()));
        EXPECT_STREQ(c.value_after, zvf_get_simple_item_value(item.get()));
    }
}

// With seven decimals 1e300 takes 301 digits, a point and 7 more digits, 309 characters in all. A
// value text built in a short fixed buffer would be cut or overrun.
TEST(stobject, DoubleValueTextHoldsTheLongestValue) {
    OwnedItem item(zvf_create_property(Double, 1, nullptr));
    zvf_set_prop_double(item.get(), 1e300);
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.7f", 1e300);
    EXPECT_STREQ(expected, zvf_get_simple_item_value(item.get()));
    // Guards the comparison itself: the expected text must really be written out in full digits
    // and not in a short exponent form.
    EXPECT_GT(std::string(expected).size(), 300u);
}

// There is no conversion between kinds: a getter for another kind gives 0 or null, even for a
// container.
TEST(stobject, TypedAccessToAnItemOfAnotherKindGivesNothing) {
    OwnedItem text(zvf_create_property(Str, 1, "not a number"));
    OwnedItem number(zvf_create_property(Integer, 2, "12"));
    OwnedItem list(zvf_create_property(Ordered, 3, nullptr));
    EXPECT_EQ(0, zvf_get_prop_int(text.get()));
    EXPECT_EQ(nullptr, zvf_get_prop_str(number.get()));
    EXPECT_EQ(0, zvf_get_prop_boo(number.get()));
    EXPECT_EQ(0, zvf_get_prop_char(list.get()));
    EXPECT_EQ(0.0, zvf_get_prop_double(text.get()));
    EXPECT_EQ(nullptr, zvf_get_simple_item_value(list.get()));
    // Setters for another kind have to leave the item alone. The two simple items are read back
    // below; for the container it is enough that the call returns.
    zvf_set_prop_int(text.get(), 5);
    zvf_set_prop_str(number.get(), "x");
    zvf_set_prop_double(list.get(), 1.0);
    EXPECT_STREQ("not a number", zvf_get_prop_str(text.get()));
    EXPECT_EQ(12, zvf_get_prop_int(number.get()));
}

TEST(stobject, TypedSetters) {
    OwnedItem flag(zvf_create_property(Boolean, 1, nullptr));
    zvf_set_prop_boo(flag.get(), 256);
    EXPECT_EQ(1, zvf_get_prop_boo(flag.get())) << "any non-zero value is true, even one whose low byte is 0";
    zvf_set_prop_boo(flag.get(), 0);
    EXPECT_EQ(0, zvf_get_prop_boo(flag.get()));

    OwnedItem text(zvf_create_property(Str, 1, "old"));
    // A null text means no change, whereas the "" set next is a value of its own and replaces the
    // old text.
    zvf_set_prop_str(text.get(), nullptr);
    EXPECT_STREQ("old", zvf_get_prop_str(text.get()));
    zvf_set_prop_str(text.get(), "");
    EXPECT_STREQ("", zvf_get_prop_str(text.get()));

    OwnedItem letter(zvf_create_property(Character, 1, nullptr));
    zvf_set_prop_char(letter.get(), 'z');
    EXPECT_EQ('z', zvf_get_prop_char(letter.get()));
}

// The pair holds the exception code and its detail. The detail repeats the refused tag, so a
// caller can report which one was asked for.
TEST(stobject, UnknownTagRaisesBadTag) {
    EXPECT_EQ(std::make_pair(8, 3), MexceptionOf([] { zvf_create_property(3, 1, nullptr); }));
    EXPECT_EQ(std::make_pair(8, 0), MexceptionOf([] { zvf_create_property(0, 1, nullptr); }));
    EXPECT_EQ(std::make_pair(8, 15), MexceptionOf([] { zvf_create_property(15, 1, nullptr); }));
}

// Positions count from 1, and 0 stands for no position: in an empty list, after the last item and
// for an item that is not in the list.
TEST(ordered_stobjects, KeepsInsertionOrderAndFindsTheFirstOfASign) {
    OwnedItem list(zvf_create_property(Ordered, 1, nullptr));
    EXPECT_EQ(0, zvf_get_first_prop_position(list.get()));
    stobject* first = zvf_add_property(list.get(), Integer, 5, "1");
    zvf_add_property(list.get(), Integer, 3, "2");
    zvf_add_property(list.get(), Integer, 5, "3");
    EXPECT_EQ((std::vector<int>{5, 3, 5}), ChildSigns(list.get()));
    EXPECT_EQ(first, zvf_get_prop(list.get(), 5));
    EXPECT_EQ(nullptr, zvf_get_prop(list.get(), 4));
    EXPECT_EQ(3, zvf_find_item_position(list.get(), zvf_item_by_position(list.get(), 3)));
    // It has the same sign as two items in the list, so a search by sign would wrongly find it.
    OwnedItem stranger(zvf_create_property(Integer, 5, nullptr));
    EXPECT_EQ(0, zvf_find_item_position(list.get(), stranger.get())) << "found by identity";
    EXPECT_EQ(0, zvf_get_next_prop_position(list.get(), 3));
    // The new sign is written in place: 5, 3, 5 becomes 3, 3, 5 and the item stays first.
    EXPECT_EQ(1, zvf_set_item_sign(first, 3)) << "no uniqueness in an ordered container";
    EXPECT_EQ((std::vector<int>{3, 3, 5}), ChildSigns(list.get()));
}

TEST(ordered_stobjects, InsertMoveAndRemoveRenumberTheOthers) {
    OwnedItem list(zvf_create_property(Ordered, 1, nullptr));
    for (int sign : {1, 2, 3, 4})
        zvf_add_property(list.get(), Integer, sign, nullptr);
    stobject* last = zvf_item_by_position(list.get(), 4);
    // The target is the position the item has after the move, and 0 means the end. Item 4 goes to
    // the front here and returns to the end with the next move.
    zvf_move_prop(last, 1);
    EXPECT_EQ((std::vector<int>{4, 1, 2, 3}), ChildSigns(list.get()));
    zvf_move_prop(last, 0);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), ChildSigns(list.get()));
    zvf_move_prop(zvf_item_by_position(list.get(), 1), 0);
    EXPECT_EQ((std::vector<int>{2, 3, 4, 1}), ChildSigns(list.get()));

    stobject* inserted = zvf_create_property(Integer, 9, nullptr);
    zvf_insert_at_position(list.get(), inserted, 2);
    EXPECT_EQ((std::vector<int>{2, 9, 3, 4, 1}), ChildSigns(list.get()));
    // The list holds five items, so position 6 is one past the last and appends.
    zvf_insert_at_position(list.get(), zvf_create_property(Integer, 8, nullptr), 6);
    EXPECT_EQ((std::vector<int>{2, 9, 3, 4, 1, 8}), ChildSigns(list.get()));

    // Removing only detaches the item, and from then on the caller has to free it. The OwnedItem
    // may take it only after this call, since until then the list owns it.
    zvf_remove_property(inserted);
    OwnedItem removed(inserted);
    EXPECT_EQ(nullptr, zvf_get_parent_prop(inserted));
    EXPECT_EQ((std::vector<int>{2, 3, 4, 1, 8}), ChildSigns(list.get()));
    zvf_delete_property(zvf_item_by_position(list.get(), 1));
    EXPECT_EQ((std::vector<int>{3, 4, 1, 8}), ChildSigns(list.get()));
}

// Order follows the signs and not the calls, so a new sign can move an item: 10 becomes 25 and
// goes from first place to between 20 and 30. Signs are unique here, unlike in an ordered
// container.
TEST(sorted_stobjects, KeepsSignOrderThroughAddsAndResigning) {
    OwnedItem map(zvf_create_property(Sorted, 1, nullptr));
    for (int sign : {30, 10, 20})
        zvf_add_property(map.get(), Integer, sign, nullptr);
    EXPECT_EQ((std::vector<int>{10, 20, 30}), ChildSigns(map.get()));
    // The same pointer is kept through all the sign changes, which shows that the item is moved
    // and not replaced by a copy.
    stobject* smallest = zvf_get_prop(map.get(), 10);
    EXPECT_EQ(1, zvf_set_item_sign(smallest, 25));
    EXPECT_EQ((std::vector<int>{20, 25, 30}), ChildSigns(map.get()));
    EXPECT_EQ(0, zvf_set_item_sign(smallest, 30)) << "a sibling has that sign";
    EXPECT_EQ(25, zvf_get_item_sign(smallest));
    EXPECT_EQ(1, zvf_set_item_sign(smallest, 5));
    EXPECT_EQ((std::vector<int>{5, 20, 30}), ChildSigns(map.get()));
    EXPECT_EQ(smallest, zvf_get_prop(map.get(), 5));

    zvf_move_prop(smallest, 0);
    EXPECT_EQ((std::vector<int>{5, 20, 30}), ChildSigns(map.get())) << "moving has no meaning here";
    zvf_insert_at_position(map.get(), zvf_create_property(Integer, 7, nullptr), 1);
    EXPECT_EQ((std::vector<int>{5, 7, 20, 30}), ChildSigns(map.get())) << "placed by its sign";

    // An item in no container refuses a new sign as well, so a 0 from this call does not always
    // mean that the sign is taken.
    OwnedItem detached(zvf_create_property(Integer, 99, nullptr));
    EXPECT_EQ(0, zvf_set_item_sign(detached.get(), 98));
    EXPECT_EQ(0, zvf_find_item_position(map.get(), detached.get()));
    EXPECT_EQ(2, zvf_find_item_position(map.get(), zvf_get_prop(map.get(), 7)));
}

// A path lists one sign for each level below the start item, and the start's own sign is not part
// of it. A walk of 44, 45, 207 ends at x, and its first two steps end at the window.
TEST(compound_stobject, PathWalksStopAtMissingStepsAndSimpleItems) {
    OwnedItem root(zvf_create_property(Sorted, 0, nullptr));
    stobject* window =
        zvf_add_property(zvf_add_property(root.get(), Sorted, 44, nullptr), Ordered, 45, nullptr);
    stobject* x = zvf_add_property(window, Integer, 207, "3");
    const int to_x[] = {44, 45, 207};
    const int missing[] = {44, 46, 207};
    const int through_simple[] = {44, 45, 207, 1};
    EXPECT_EQ(x, zvf_get_sub_prop(root.get(), to_x, 3));
    EXPECT_EQ(window, zvf_get_sub_prop(root.get(), to_x, 2));
    EXPECT_EQ(nullptr, zvf_get_sub_prop(root.get(), missing, 3));
    EXPECT_EQ(nullptr, zvf_get_sub_prop(root.get(), through_simple, 4));
    // A path of no steps gives null and not the start item.
    EXPECT_EQ(nullptr, zvf_get_sub_prop(root.get(), to_x, 0));
    EXPECT_EQ(nullptr, zvf_get_sub_prop(x, to_x, 1));
    // A simple item answers like an empty container, and asking it for its own sign finds nothing.
    EXPECT_EQ(nullptr, zvf_get_prop(x, 207));
    EXPECT_EQ(0, zvf_get_children_count(x));
    EXPECT_EQ(0, zvf_get_first_prop_position(x));
}

TEST(compound_stobject, AddingToASimpleItemAddsToItsContainer) {
    OwnedItem list(zvf_create_property(Ordered, 1, nullptr));
    stobject* text = zvf_add_property(list.get(), Str, 2, "t");
    stobject* added = zvf_add_property(text, Integer, 3, "4");
    EXPECT_EQ(list.get(), zvf_get_parent_prop(added));
    zvf_add_prop(text, zvf_create_property(Boolean, 4, "false"));
    EXPECT_EQ((std::vector<int>{2, 3, 4}), ChildSigns(list.get()));
    // A Boolean is true by default, so 0 can only come from the text "false".
    EXPECT_EQ(0, zvf_get_prop_boo(zvf_get_prop(list.get(), 4)))
        << "the text is applied once the item is added";
}

TEST(compound_stobject, CloneIsADeepCopyInNoContainer) {
    OwnedItem list(zvf_create_property(Ordered, 1, nullptr));
    stobject* map = zvf_add_property(list.get(), Sorted, 7, nullptr);
    zvf_add_property(map, Str, 2, "two");
    zvf_add_property(map, Double, 1, "0.5");
    OwnedItem copy(zvf_clone_prop(map));
    EXPECT_EQ(nullptr, zvf_get_parent_prop(copy.get()));
    EXPECT_EQ(7, zvf_get_item_sign(copy.get()));
    EXPECT_EQ(Sorted, zvf_get_item_tag(copy.get()));
    EXPECT_EQ((std::vector<int>{1, 2}), ChildSigns(copy.get()));
    EXPECT_NE(zvf_get_prop(map, 2), zvf_get_prop(copy.get(), 2));
    EXPECT_STREQ("two", zvf_get_prop_str(zvf_get_prop(copy.get(), 2)));
    // The copy is freed first, so the checks that follow would fail or read freed memory if the
    // two trees shared a child or a text.
    copy.reset();
    EXPECT_EQ(map, zvf_item_by_position(list.get(), 1));
    EXPECT_STREQ("two", zvf_get_prop_str(zvf_get_prop(map, 2)));
}

namespace {

// An item tree of every tag, nested: what a copy through a stream must give back.
stobject* EveryTag() {
    // The caller owns the returned list. It holds both an empty and a null Str, because a stream
    // has to keep the two apart, and the sorted map gets its signs in reverse to show that they
    // come back ordered.
    stobject* list = zvf_create_property(Ordered, 60, nullptr);
    zvf_add_property(list, Integer, -4, "-123");
    zvf_add_property(list, Str, 2, "text");
    zvf_add_property(list, Str, 3, "");
    zvf_add_property(list, Str, 4, nullptr);
    zvf_add_property(list, Boolean, 5, "false");
    zvf_add_property(list, Character, 6, "c");
    zvf_add_property(list, Double, 7, "-2.75");
    zvf_add_property(list, Integer, kColor, "0");
    stobject* map = zvf_add_property(list, Sorted, 8, nullptr);
    zvf_add_property(map, Integer, 2, "2");
    zvf_add_property(map, Ordered, 1, nullptr);
    return list;
}

} // namespace

TEST(stobject, SingleItemsTravelThroughAStream) {
    OwnedItem list(EveryTag());
    OwnedItem holder(zvf_create_property(Ordered, 0, nullptr));
    stobject* original = zvf_add_property(holder.get(), Ordered, 9, nullptr);
    // A clone goes in because an added item belongs to its container. Adding the list itself would
    // give it two owners, and it would be freed twice.
    zvf_add_prop(original, zvf_clone_prop(list.get()));
    CMemoryFile stream(16, 1);
    zvf_write_prop(&stream, original);
    EXPECT_EQ(holder.get(), zvf_get_parent_prop(original)) << "writing leaves the item where it was";
    // Writing leaves the stream position behind the data, so it has to go back to the start before
    // the read.
    stream.Seek(0);
    OwnedItem copy(zvf_read_prop(&stream));
    EXPECT_EQ(nullptr, zvf_get_parent_prop(copy.get()));
    stobject* back = zvf_get_prop(copy.get(), 60);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(ChildSigns(list.get()), ChildSigns(back));
    EXPECT_EQ(-123, zvf_get_prop_int(zvf_get_prop(back, -4)));
    EXPECT_STREQ("text", zvf_get_prop_str(zvf_get_prop(back, 2)));
    EXPECT_STREQ("", zvf_get_prop_str(zvf_get_prop(back, 3)));
    EXPECT_EQ(nullptr, zvf_get_prop_str(zvf_get_prop(back, 4)));
    EXPECT_EQ(0, zvf_get_prop_boo(zvf_get_prop(back, 5)));
    EXPECT_EQ('c', zvf_get_prop_char(zvf_get_prop(back, 6)));
    // -2.75 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(-2.75, zvf_get_prop_double(zvf_get_prop(back, 7)));
    EXPECT_EQ(0, zvf_get_prop_int(zvf_get_prop(back, kColor))) << "a copied black stays black";
    EXPECT_EQ((std::vector<int>{1, 2}), ChildSigns(zvf_get_prop(back, 8)));
}

// A broken payload has to end in an exception and not in a partly built item. An unknown tag
// raises the same code 8 as creating an item with one, and the other cases raise 9.
TEST(stobject, ReadingASingleItemRefusesBrokenPayloads) {
    struct {
        const char* name;
        std::vector<unsigned char> bytes;
        int code;
    } cases[] = {
        {"no children", {0, 0, 0, 0}, 9},
        {"unknown tag", {1, 0, 0, 0, 3, 1, 0, 0, 0}, 8},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, 9},
        {"duplicate sign in a sorted container",
         {1, 0, 0, 0, 2, 1, 0, 0, 0, 2, 0, 0, 0, 12, 5, 0, 0, 0, 1, 12, 5, 0, 0, 0, 1},
         9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMemoryFile stream(c.bytes.size() + 1, 1);
        stream.Write(c.bytes.data(), c.bytes.size());
        stream.Seek(0);
        // Only the code is compared; the detail number is left open.
        EXPECT_EQ(c.code, MexceptionOf([&] { zvf_read_prop(&stream); }).first);
    }
}
