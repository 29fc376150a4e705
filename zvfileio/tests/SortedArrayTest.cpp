// SortedArray<T,K>: binary search, insertion among equal keys, re-keying and its checks.
#include "zvfileio/classlib/SortedArray.h"

#include "ContractCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Keyed {
    int key;
    int tagged; // tells apart elements of equal key
};

} // namespace

// A specialization belongs to the namespace of its primary template, so the unnamed namespace is
// closed around it.
template <> struct sort_key<Keyed, int> {
    static int get(const Keyed& element) { return element.key; }
    static void set(Keyed& element, int key) { element.key = key; }
};

namespace {

class Sorted {
public:
    // With once set, adding a key that is already present fails a contract check; tests that need
    // equal keys pass false.
    explicit Sorted(std::vector<int> keys, bool once = true) : array(once, 5, 5) {
        for (int key : keys)
            Add(key, 0);
    }
    ~Sorted() {
        // Positions count from 1 and close up after a removal, so taking the first until none is
        // left reaches every element.
        while (array.count() > 0)
            array.remove_item(array.item(1));
    }
    // The element is handed over to the array; the returned pointer serves to identify it and is
    // good until the element is removed.
    Keyed* Add(int key, int tagged) {
        Keyed* element = new Keyed{key, tagged};
        array.add(element);
        return element;
    }
    std::vector<int> Keys() const {
        std::vector<int> keys;
        for (int i = 1; i <= array.count(); ++i)
            keys.push_back(array.item(i)->key);
        return keys;
    }
    SortedArray<Keyed, int> array;
};

} // namespace

TEST(SortedArray, SearchGivesThePositionOrMinusTheInsertionPlace) {
    Sorted sorted({30, 10, 20});
    // Among 10, 20 and 30 the key 15 would go to position 2, giving -2, and 35 past the end,
    // giving -4. As positions start at 1, a negative result cannot be mistaken for a found one.
    struct {
        int key;
        int expected;
    } cases[] = {{20, 2}, {5, -1}, {15, -2}, {35, -4}, {10, 1}, {30, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.expected, sorted.array.search(c.key));
    }
    EXPECT_EQ(-1, Sorted({}).array.search(7));
}

TEST(SortedArray, EqualKeyWithoutOnceOnlyGoesBeforeTheOthers) {
    Sorted sorted({10, 20, 30}, false);
    Keyed* added = sorted.Add(20, 1);
    EXPECT_EQ((std::vector<int>{10, 20, 20, 30}), sorted.Keys());
    EXPECT_EQ(added, sorted.array.item(2));
    EXPECT_EQ(added, sorted.array.find(20));
    // Items 2 and 3 both have key 20, so a search by key alone would answer 2; the position is
    // that of the very element.
    EXPECT_EQ(3, sorted.array.position_of(sorted.array.item(3)));
}

TEST(SortedArray, ChangeKeyMovesTheElementToItsNewPlace) {
    struct {
        int from;
        int to;
        std::vector<int> expected;
    } cases[] = {
        {10, 25, {20, 25, 30}}, {20, 25, {10, 25, 30}}, {30, 5, {5, 10, 20}},
        {10, 40, {20, 30, 40}}, {30, 15, {10, 15, 20}}, {20, 20, {10, 20, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        SCOPED_TRACE(c.to);
        // Built anew for each row, because change_key alters the array. Changing 10 to 25 moves
        // the element from position 1 to 2 and gives 20, 25, 30.
        Sorted sorted({10, 20, 30}, false);
        Keyed* element = sorted.array.find(c.from);
        sorted.array.change_key(element, c.to);
        EXPECT_EQ(c.expected, sorted.Keys());
        // The same object has moved; it was not replaced by a copy with the new key.
        EXPECT_EQ(element, sorted.array.item(sorted.array.position_of(element)));
    }
}

TEST(SortedArray, RemoveByKeyAndByIdentityFreeTheElement) {
    Sorted sorted({10, 20, 30});
    sorted.array.remove(20);
    // With 20 gone the array holds 10 and 30, so position 2 is now 30.
    sorted.array.remove_item(sorted.array.item(2));
    EXPECT_EQ((std::vector<int>{10}), sorted.Keys());
}

TEST(SortedArrayDeathTest, ContractChecksStopTheProcess) {
    Sorted sorted({10, 20});
    EXPECT_CONTRACT_FAILURE(sorted.Add(20, 1), "_only_once == false");
    // No element has key 15, so the search gives -2 and the check on the position fails.
    EXPECT_CONTRACT_FAILURE(sorted.array.find(15), "pos>0");
    EXPECT_CONTRACT_FAILURE(sorted.array.remove(15), "pos > 0");
    EXPECT_CONTRACT_FAILURE(sorted.array.change_key(sorted.array.item(1), 20), "_only_once == false");
    // It has the key of a member but was never added, so change_key must look for the element
    // itself and not for its key.
    Keyed stranger{10, 9};
    EXPECT_CONTRACT_FAILURE(sorted.array.change_key(&stranger, 12), "pos1 > 0");
}
