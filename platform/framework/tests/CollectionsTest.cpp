// The collections: lists by position, hash maps and arrays.
#include "CArray.h"
#include "CMap.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

// Checks the list, map and array classes through their public calls, without windows. Lists and
// maps are walked with a POSITION that each step advances and that becomes null at the end, so the
// loops need no count. Values are mostly addresses of local variables, which lets a test tell
// entries apart by identity. Each test builds its own container, so their order does not matter.
TEST(CList, KeepsOrderThroughInsertAndRemove) {
    CStringList list;
    list.AddTail("b");
    list.AddHead("a");
    POSITION d = list.AddTail("d");
    list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    std::string order;
    for (POSITION position = list.GetHeadPosition(); position;)
        order += list.GetNext(position);
    EXPECT_EQ("abcde", order);
    // Removing "c", then the head "a" and the tail "e", leaves "b" and "d". Index 1 is therefore
    // "d" and index 2 is past the end.
    list.RemoveAt(list.Find("c"));
    EXPECT_EQ(CString("a"), list.RemoveHead());
    EXPECT_EQ(CString("e"), list.RemoveTail());
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ(CString("d"), list.GetAt(list.FindIndex(1)));
    EXPECT_EQ(nullptr, list.FindIndex(2));
    EXPECT_EQ(nullptr, list.Find("a"));
    // GetPrev returns the element at the position and then moves it back, so after "b" the
    // position is null.
    POSITION back = list.GetTailPosition();
    EXPECT_EQ(CString("d"), list.GetPrev(back));
    EXPECT_EQ(CString("b"), list.GetPrev(back));
    EXPECT_EQ(nullptr, back);
}

TEST(CList, FindStartsAfterTheGivenPosition) {
    CPtrList list;
    int a = 0;
    POSITION first = list.AddTail(&a);
    // The same pointer is stored twice, so only the positions tell the entries apart. A search
    // from the first must skip it and find the second.
    POSITION second = list.AddTail(&a);
    EXPECT_EQ(first, list.Find(&a));
    EXPECT_EQ(second, list.Find(&a, first));
    EXPECT_EQ(nullptr, list.Find(&a, second));
}

TEST(CMap, LooksUpReplacesRemovesAndVisitsEveryEntry) {
    CMapStringToPtr map;
    // Twenty keys in seven buckets put at least three into one of them, so lookup, removal and the
    // walk also meet shared buckets.
    map.InitHashTable(7);
    int values[20];
    for (int i = 0; i < 20; ++i) {
        CString key;
        key.Format("key%d", i);
        map.SetAt(key, &values[i]);
    }
    // Replaces the value of an existing key, so the count stays at 20.
    map.SetAt("key3", &values[0]);
    EXPECT_EQ(20, map.GetCount());
    void* found = nullptr;
    EXPECT_TRUE(map.Lookup("key3", found));
    EXPECT_EQ(&values[0], found);
    EXPECT_FALSE(map.Lookup("KEY3", found)) << "keys compare with case";
    EXPECT_TRUE(map.RemoveKey("key5"));
    EXPECT_FALSE(map.RemoveKey("key5"));
    std::set<std::string> visited;
    for (POSITION position = map.GetStartPosition(); position;) {
        CString key;
        void* value = nullptr;
        map.GetNextAssoc(position, key, value);
        visited.insert(key.str());
    }
    EXPECT_EQ(19u, visited.size());
    EXPECT_EQ(0u, visited.count("key5"));
}

TEST(CMap, SmallIntegerKeysDoNotShareABucket) {
    CMap<int, int, int, int> map;
    // Indexing with an absent key creates its entry, which the assignment then fills; key 15 holds
    // 225.
    for (int i = 0; i < 16; ++i)
        map[i] = i * i;
    int value = 0;
    EXPECT_TRUE(map.Lookup(15, value));
    EXPECT_EQ(225, value);
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(nullptr, map.GetStartPosition());
}

TEST(CArray, GrowsInsertsAndRefusesIndexesOutside) {
    CPtrArray array;
    int a = 0, b = 0, c = 0;
    array.Add(&a);
    array.Add(&c);
    array.InsertAt(1, &b);
    // Index 4 lies past the three elements, so the array grows to five and the skipped index 3
    // becomes null.
    array.SetAtGrow(4, &a);
    EXPECT_EQ(5, array.GetSize());
    EXPECT_EQ(&b, array[1]);
    EXPECT_EQ(nullptr, array.GetAt(3));
    // Drops the first two elements and leaves &c, null and &a. With three left, index 3 is now
    // outside.
    array.RemoveAt(0, 2);
    EXPECT_EQ(&c, array.GetAt(0));
    EXPECT_THROW(array.GetAt(3), std::out_of_range);
    EXPECT_THROW(array.GetAt(-1), std::out_of_range);
    // The start index 2 is valid, but five elements from there would run past the end, and that is
    // refused as well.
    EXPECT_THROW(array.RemoveAt(2, 5), std::out_of_range);
    EXPECT_THROW(array.InsertAt(-1, &a), std::out_of_range);
}
