// Array<T>: growth, positions, ownership and its index checks.
#include "zvfileio/classlib/Array.h"

#include "ContractCheck.h"

#include <gtest/gtest.h>

namespace {

// Adds one to a counter held by the test when it is destroyed, so the test can tell an element
// that was freed from one that was merely taken out.
struct Counted {
    explicit Counted(int* frees) : frees(frees) {}
    ~Counted() { ++*frees; }
    int* frees;
};

// Positions run from 1 to size(). An empty position gives 0 here, because item() on it would stop
// the process.
std::vector<int> Values(const Array<int>& array) {
    std::vector<int> values;
    for (int i = 1; i <= array.size(); ++i)
        values.push_back(array.element_exist(i) ? *array.item(i) : 0);
    return values;
}

} // namespace

TEST(Array, GrowsBeyondANeedByItsStep) {
    int v[6] = {1, 2, 3, 4, 5, 6};
    Array<int> appended(5, 3);
    for (int& value : v)
        appended.append(&value);
    // The sixth element finds a capacity of 5, so the array grows to the 6 needed plus the step of
    // 3.
    EXPECT_EQ(9, appended.get_capacity());
    EXPECT_EQ(6, appended.size());

    Array<int> put(5, 3);
    put.put(&v[0], 10);
    // The need is now position 10, hence 10 + 3 = 13, and positions 1 to 9 stay empty.
    EXPECT_EQ(13, put.get_capacity());
    EXPECT_EQ(10, put.size());
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(put.element_exist(i)) << i;
    EXPECT_EQ(&v[0], put.item(10));
}

TEST(Array, InsertDetachAndMovesKeepTheOtherElementsInOrder) {
    int v[5] = {1, 2, 3, 4, 5};
    Array<int> array(2, 1);
    for (int& value : v)
        array.append(&value);
    array.insert(&v[4], 2);
    EXPECT_EQ((std::vector<int>{1, 5, 2, 3, 4, 5}), Values(array));
    array.detach(2);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Values(array));
    // The element at 1 goes to 4 and those from 2 to 4 close up by one; move_up below does the
    // reverse.
    array.move_down(1, 4);
    EXPECT_EQ((std::vector<int>{2, 3, 4, 1, 5}), Values(array));
    array.move_up(2, 5);
    EXPECT_EQ((std::vector<int>{2, 5, 3, 4, 1}), Values(array));
    EXPECT_EQ(2, array.index_of(&v[4]));
    EXPECT_EQ(0, array.index_of(nullptr));
}

TEST(Array, PutReplacesWithoutFreeingAndRemoveFrees) {
    int frees = 0;
    Counted first(&frees);
    Array<Counted> array(5, 3);
    array.append(new Counted(&frees));
    array.append(new Counted(&frees));
    // Fetched before put overwrites the slot, since the test must delete this element itself. That
    // delete and remove(2) make the two frees.
    Counted* replaced = array.item(1);
    array.put(&first, 1);
    EXPECT_EQ(0, frees);
    delete replaced;
    array.remove(2);
    EXPECT_EQ(2, frees);
    EXPECT_EQ(1, array.size());
}

TEST(Array, CopyIsASnapshotOfTheSamePointers) {
    int v[3] = {1, 2, 3};
    Array<int> array(5, 3);
    for (int& value : v)
        array.append(&value);
    Array<int> snapshot = array.copy();
    array.detach(1);
    EXPECT_EQ(3, snapshot.size());
    EXPECT_EQ(&v[0], snapshot.item(1));
    EXPECT_EQ(2, array.size());
}

TEST(ArrayDeathTest, IndexChecksStopTheProcess) {
    int value = 1;
    Array<int> array(5, 3);
    // Gives size 3 with positions 1 and 2 empty, so item(4) breaks the range check and item(2) the
    // check for an element.
    array.put(&value, 3);
    EXPECT_CONTRACT_FAILURE(array.item(0), "(index >= 1) && (index <= _size)");
    EXPECT_CONTRACT_FAILURE(array.item(4), "(index >= 1) && (index <= _size)");
    EXPECT_CONTRACT_FAILURE(array.item(2), "data[index-1]");
    EXPECT_CONTRACT_FAILURE(array.put(&value, 0), "index >= 1");
    EXPECT_CONTRACT_FAILURE(Array<int>(0, 3), "init_capacity > 0");
    EXPECT_CONTRACT_FAILURE(array.move_down(2, 2), "indexl<indexr");
}
