// Array<T>: an array of pointers to T with positions counted from 1, growing in steps and
// zero-filled, so a slot beyond the last insertion can stay empty. It owns its storage, not its
// elements: only remove frees one. The storage is made when the first element comes (most of a
// resource file's lists are read with their size known, and many stay empty).
#pragma once

#include "Contract.h"

#include <algorithm>

// Where an Array's slots live: the heap, unless an element type says otherwise (the store's items
// keep their child lists with their own memory).
template <class T> struct array_storage {
    static T** allocate(int capacity) { return new T*[capacity](); }
    static void free(T** slots) { delete[] slots; }
};

template <class T> class Array {
public:
    Array(int init_capacity, int step) : capacity(init_capacity), step(step) {
        ZV_REQUIRE(init_capacity > 0, "init_capacity > 0");
    }
    ~Array() {
        if (data)
            array_storage<T>::free(data);
    }
    Array(const Array& other) : _size(other._size), capacity(other.capacity), step(other.step) {
        if (other.data) {
            data = array_storage<T>::allocate(capacity);
            std::copy(other.data, other.data + _size, data);
        }
    }
    Array& operator=(const Array&) = delete;

    int size() const { return _size; }
    int get_capacity() const { return capacity; }

    T* item(int index) const {
        ZV_REQUIRE((index >= 1) && (index <= _size), "(index >= 1) && (index <= _size)");
        ZV_REQUIRE(data[index - 1], "data[index-1]");
        return data[index - 1];
    }

    bool element_exist(int index) const {
        ZV_REQUIRE((index >= 1) && (index <= _size), "(index >= 1) && (index <= _size)");
        return data[index - 1] != nullptr;
    }

    // Replaces the slot's element without freeing the old one; beyond the end it inserts.
    void put(T* element, int index) {
        ZV_REQUIRE(index >= 1, "index >= 1");
        if (index > _size) {
            insert(element, index);
            return;
        }
        data[index - 1] = element;
    }

    void insert(T* element, int index) {
        ZV_REQUIRE(index >= 1, "index >= 1");
        if (!data && index <= capacity)
            data = array_storage<T>::allocate(capacity);
        if (index > capacity) {
            resize(std::max(index + step, grown_capacity()));
            _size = index;
        } else {
            if (_size == capacity)
                resize(grown_capacity());
            if (index <= _size) {
                std::copy_backward(data + index - 1, data + _size, data + _size + 1);
                ++_size;
            } else {
                _size = index;
            }
        }
        data[index - 1] = element;
    }

    void append(T* element) {
        if (data && _size < capacity)
            data[_size++] = element;
        else
            insert(element, _size + 1);
    }
    // Room for at least n elements at once, for a reader that knows how many will come. Storage
    // not made yet is made for exactly n: most lists read from a file never grow.
    void reserve(int n) {
        if (!data && n > 0) {
            data = array_storage<T>::allocate(n);
            capacity = n;
        } else if (n > capacity) {
            resize(n);
        }
    }

    // The first position that holds this very element, 0 when none.
    int index_of(const T* element) const {
        for (int i = 0; i < _size; ++i)
            if (data[i] == element)
                return i + 1;
        return 0;
    }
    bool has(const T* element) const { return index_of(element) > 0; }

    void remove(int index) {
        ZV_REQUIRE((index >= 1) && (index <= _size), "(index >= 1) && (index <= _size)");
        delete data[index - 1];
        detach(index);
    }

    // Closes the gap without freeing the element.
    void detach(int index) {
        ZV_REQUIRE((index >= 1) && (index <= _size), "(index >= 1) && (index <= _size)");
        std::copy(data + index, data + _size, data + index - 1);
        data[--_size] = nullptr;
    }

    void resize(int new_capacity) {
        ZV_REQUIRE(new_capacity > 0, "new_capacity > 0");
        T** storage = array_storage<T>::allocate(new_capacity);
        // Slots past the last element are empty, in the new storage too.
        std::copy(data, data + std::min(_size, new_capacity), storage);
        if (data)
            array_storage<T>::free(data);
        data = storage;
        capacity = new_capacity;
        _size = std::min(_size, capacity);
    }

    // Takes the element at indexl to indexr; those between move one position down.
    void move_down(int indexl, int indexr) {
        ZV_REQUIRE(indexl < indexr, "indexl<indexr");
        ZV_REQUIRE((indexl >= 1) && (indexr <= _size), "(index >= 1) && (index <= _size)");
        std::rotate(data + indexl - 1, data + indexl, data + indexr);
    }

    // Takes the element at indexr to indexl; those between move one position up.
    void move_up(int indexl, int indexr) {
        ZV_REQUIRE(indexl < indexr, "indexl<indexr");
        ZV_REQUIRE((indexl >= 1) && (indexr <= _size), "(index >= 1) && (index <= _size)");
        std::rotate(data + indexl - 1, data + indexr - 1, data + indexr);
    }

    // A shallow copy, for walking a snapshot while the source changes.
    Array copy() const { return Array(*this); }

private:
    // At least a step; past a few steps half the capacity, so a long list fills in linear time.
    int grown_capacity() const { return capacity + std::max(step, capacity / 2); }

    T** data = nullptr;
    int _size = 0;
    int capacity;
    int step;
};
