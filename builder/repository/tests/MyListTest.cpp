/*
 * Checks how MyList grows, copies, assigns, clears and refuses bad indexes. Most integer tests
 * fill a list with 100, 101, 102 and so on, so that a lost, repeated or moved element shows as a
 * wrong value at its index. Lists of pointers and of strings show that pointed objects are left
 * alone while values are held as copies.
 */
#include "MyList.h"
#include "MyString.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

MyList<int> Filled(int capacity, int count) {
    MyList<int> list(capacity);
    for (int i = 0; i < count; ++i)
        list.Add(100 + i);
    return list;
}

void ExpectInOrder(const MyList<int>& list, int count) {
    // A wrong count ends this helper at once, before the loop can read an index that throws.
    ASSERT_EQ(count, list.GetCount());
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(100 + i, list[i]) << "element " << i;
}

TEST(MyList, GrowsTenSlotsAtATimeKeepingOrder) {
    struct Case {
        int capacity; // -1: default constructor
        int adds;
        int expectedCapacity;
    } cases[] = {
        {-1, 0, 10}, {-1, 10, 10}, {-1, 11, 20}, {-1, 21, 30}, {0, 0, 0}, {0, 1, 10}, {5, 5, 5}, {5, 6, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << ", adds " << c.adds);
        // Rows with -1 pass 10 explicitly; the check after the loop ties the default constructor
        // to the same capacity. In row {5, 6, 15} the sixth element finds five slots full, and ten
        // more make 15.
        MyList<int> grown(c.capacity >= 0 ? c.capacity : 10);
        for (int i = 0; i < c.adds; ++i)
            grown.Add(100 + i);
        EXPECT_EQ(c.expectedCapacity, grown.GetCapacity());
        ExpectInOrder(grown, c.adds);
    }
    EXPECT_EQ(10, MyList<int>().GetCapacity());
}

TEST(MyList, CopyTakesTheSourceCountAsCapacityOrTenWhenEmpty) {
    struct Case {
        int count;
        int expectedCapacity;
    } cases[] = {{0, 10}, {3, 3}, {25, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count);
        // The source has 40 slots, so a copy with 3 shows that the count and not the capacity is
        // taken over.
        MyList<int> source = Filled(40, c.count);
        MyList<int> copy(source);
        EXPECT_EQ(c.expectedCapacity, copy.GetCapacity());
        ExpectInOrder(copy, c.count);
        copy.Add(7);
        EXPECT_EQ(c.count, source.GetCount());
    }
}

TEST(MyList, IndexOutsideTheListThrowsTheBareIntZeroAndChangesNothing) {
    MyList<int> list = Filled(10, 3);
    const MyList<int>& constant = list;
    // With three elements, 3 is the first index past the end; the extremes would expose overflow
    // in the range check.
    for (int index : {-1, 3, 4, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        // EXPECT_THROW checks the type alone, so the value needs its own catch.
        try {
            list.ItemAt(index);
            ADD_FAILURE() << "no exception";
        } catch (int thrown) {
            EXPECT_EQ(0, thrown);
        }
        EXPECT_THROW(list[index], int);
        EXPECT_THROW(constant[index], int);
        ExpectInOrder(list, 3);
    }
    MyList<int> empty;
    EXPECT_THROW(empty.ItemAt(0), int);
}

TEST(MyList, ClearKeepsCapacityAndThePointedObjects) {
    std::vector<std::unique_ptr<int>> objects;
    MyList<int*> list;
    // Twelve elements outgrow the first ten slots, which makes the 20 expected after Clear differ
    // from a fresh list's capacity.
    for (int i = 0; i < 12; ++i) {
        objects.push_back(std::make_unique<int>(i));
        list.Add(objects.back().get());
    }
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(20, list.GetCapacity());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(i, *objects[i]);
    list.Add(objects[5].get());
    EXPECT_EQ(objects[5].get(), list[0]);
}

TEST(MyList, AssignReplacesTheElementsAndSurvivesAssignmentToItself) {
    MyList<int> list = Filled(10, 2);
    MyList<int> other = Filled(10, 15);
    list.Assign(other);
    ExpectInOrder(list, 15);
    // An assignment that emptied its target before reading the source would lose all 15 elements
    // here.
    list = list;
    ExpectInOrder(list, 15);
    list.Assign(MyList<int>());
    EXPECT_TRUE(list.IsEmpty());
}

TEST(MyList, ValueListHoldsItsOwnCopiesAcrossGrowth) {
    MyList<MyString> list;
    MyString text("first");
    list.Add(text);
    text = "changed";
    // With "first" this makes eleven elements, one more than the default capacity, so the strings
    // have to move to a larger array.
    for (int i = 0; i < 10; ++i)
        list.Add(MyString("more"));
    ASSERT_EQ(11, list.GetCount());
    EXPECT_STREQ("first", list[0].c_str());
    EXPECT_STREQ("more", list[10].c_str());

    MyList<MyString> copy(list);
    copy[0] = "edited";
    EXPECT_STREQ("first", list[0].c_str());
    list.Clear();
    list.Add(MyString("again"));
    EXPECT_STREQ("again", list[0].c_str());
}

} // namespace
