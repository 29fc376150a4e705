/*
 * Checks that UniqueList refuses an element that is the same pointer as one it holds or equal to
 * it by IsSame, and where this check does not apply. Keys can be changed after adding, which lets
 * a test create duplicates inside a list.
 */
#include "UniqueList.h"

#include <gtest/gtest.h>

namespace {

struct Keyed {
    int key;
    bool IsSame(Keyed* other) const { return key == other->key; }
};

TEST(UniqueList, RefusesTheSamePointerOrAnEqualObject) {
    Keyed a{1}, b{2}, equalToA{1}, c{3};
    // The rows share one list and build on each other: c is new in the third row and a repeat in
    // the fourth.
    struct Case {
        const char* what;
        Keyed* added;
        bool accepted;
    } cases[] = {{"same pointer", &a, false},
                 {"IsSame", &equalToA, false},
                 {"new key", &c, true},
                 {"repeat", &c, false}};
    UniqueList<Keyed> list;
    ASSERT_TRUE(list.Add(&a));
    ASSERT_TRUE(list.Add(&b));
    int expectedCount = 2;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.accepted, list.Add(row.added));
        expectedCount += row.accepted ? 1 : 0;
        EXPECT_EQ(expectedCount, list.GetCount());
    }
    EXPECT_EQ(&a, list[0]);
    // Index 2 shows that the refused elements took no slot.
    EXPECT_EQ(&c, list[2]);
}

TEST(UniqueList, AssignRefusesButCopyDoesNot) {
    Keyed a{1}, b{1}, c{2};
    MyList<Keyed*> plain;
    plain.Add(&a);
    plain.Add(&b);
    plain.Add(&c);
    UniqueList<Keyed> unique;
    // Assign adds one by one: a is taken, b equals it and is refused, c is taken, which leaves 2.
    unique.Assign(plain);
    EXPECT_EQ(2, unique.GetCount());

    b.key = 5;
    UniqueList<Keyed> held;
    held.Add(&a);
    held.Add(&b);
    b.key = 1; // now equal to a: a copy keeps both all the same
    UniqueList<Keyed> copy(held);
    EXPECT_EQ(2, copy.GetCount());
}

TEST(UniqueList, NullElementsAreComparedByPointerOnly) {
    Keyed a{1};
    UniqueList<Keyed> list;
    EXPECT_TRUE(list.Add(nullptr));
    // With a null already in the list, this add must not call IsSame on it or pass it along.
    EXPECT_TRUE(list.Add(&a));
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_EQ(2, list.GetCount());
}

} // namespace
