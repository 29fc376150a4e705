// SortedArray<T,K>: an Array<T> kept in ascending order of each element's key, found by binary
// search. With the once-only flag two elements may not share a key; without it a new element goes
// before those of an equal key. Each element type says what its key is by specialising
// sort_key<T,K> with get (element) and set (element, key).
#pragma once

#include "Array.h"

template <class T, class K> struct sort_key;

// The array is a base rather than a member so that the flag fits in its room: a project holds
// some 160,000 sorted containers.
template <class T, class K> class SortedArray : private Array<T> {
public:
    using Key = sort_key<T, K>;

    SortedArray(bool only_once, int init_capacity, int step)
        : Array<T>(init_capacity, step), _only_once(only_once) {}
    SortedArray(const SortedArray&) = default;
    SortedArray& operator=(const SortedArray&) = delete;

    int count() const { return items().size(); }
    int size() const { return items().size(); }
    T* item(int index) const { return items().item(index); }
    SortedArray copy() const { return SortedArray(*this); }

    // p > 0: the first element with that key is at p; otherwise -p is where the key would go.
    int search(const K& key) const {
        if (items().size() == 0)
            return -1;
        int lo = 1;
        int hi = items().size();
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (Key::get(*items().item(mid)) < key)
                lo = mid + 1;
            else
                hi = mid;
        }
        const K& found = Key::get(*items().item(hi));
        if (found == key)
            return hi;
        return found < key ? -(hi + 1) : -hi;
    }

    int add(T* element) {
        int pos = search(Key::get(*element));
        if (pos > 0)
            ZV_REQUIRE(_only_once == false, "_only_once == false");
        else
            pos = -pos;
        items().insert(element, pos);
        return pos;
    }

    // For a reader that has checked the element's key to be above every other's.
    void append_last(T* element) { items().append(element); }
    void reserve(int n) { items().reserve(n); }
    T* find(const K& key) const {
        int pos = search(key);
        ZV_REQUIRE(pos > 0, "pos>0");
        return items().item(pos);
    }

    void remove(const K& key) {
        int pos = search(key);
        ZV_REQUIRE(pos > 0, "pos > 0");
        items().remove(pos);
    }

    void remove_item(const T* element) {
        int pos = items().index_of(element);
        ZV_REQUIRE(pos > 0, "pos > 0");
        items().remove(pos);
    }

    // Takes the element out without freeing it.
    void detach(int index) { items().detach(index); }

    // Gives the element a new key and moves it to the place that key takes among the others.
    void change_key(T* element, const K& new_key) {
        if (items().size() <= 1) {
            Key::set(*element, new_key);
            return;
        }
        int pos1 = position_of(element);
        ZV_REQUIRE(pos1 > 0, "pos1 > 0");
        int q = search(new_key);
        if (q > 0)
            ZV_REQUIRE(_only_once == false, "_only_once == false");
        else
            q = -q;
        if (q < pos1)
            items().move_up(q, pos1);
        else if (q - 1 > pos1)
            items().move_down(pos1, q - 1);
        Key::set(*element, new_key);
    }

    // The position of this very element, found among those of its key.
    int position_of(const T* element) const {
        int pos = search(Key::get(*element));
        if (pos <= 0)
            return 0;
        for (; pos <= items().size() && Key::get(*items().item(pos)) == Key::get(*element); ++pos)
            if (items().item(pos) == element)
                return pos;
        return 0;
    }

private:
    Array<T>& items() { return *this; }
    const Array<T>& items() const { return *this; }

    bool _only_once;
};
