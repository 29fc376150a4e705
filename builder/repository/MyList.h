// The growable array that the class repositories use in place of the framework's collections.
// A pointer list stores the pointers only; whoever fills it says who owns the objects.
#pragma once

#include <algorithm>

template <class T> class MyList {
public:
    MyList() : MyList(10) {}
    explicit MyList(int capacity)
        : items_(new T[std::max(capacity, 0)]()), capacity_(std::max(capacity, 0)), count_(0) {}
    // Copying never refuses an element, also when a unique list is copied.
    MyList(const MyList& other) : MyList(other.count_ > 0 ? other.count_ : 10) {
        for (int i = 0; i < other.count_; ++i)
            MyList::Add(other.items_[i]);
    }

    virtual void Clear() { count_ = 0; }
    virtual ~MyList() { delete[] items_; }
    // Returns false only where a derived list refuses the element.
    virtual bool Add(T element) {
        if (count_ == capacity_)
            Grow();
        items_[count_++] = element;
        return true;
    }
    // Appends through the virtual Add, so a unique list refuses duplicates here too.
    virtual void Assign(const MyList& other) {
        if (&other == this)
            return;
        count_ = 0;
        for (int i = 0; i < other.count_; ++i)
            Add(other.items_[i]);
    }
    MyList& operator=(const MyList& other) {
        Assign(other);
        return *this;
    }

    int GetCount() const { return count_; }
    int GetCapacity() const { return capacity_; }
    bool IsEmpty() const { return count_ == 0; }
    // An index outside the list throws the bare int 0, which callers catch as such.
    T& ItemAt(int i) {
        CheckIndex(i);
        return items_[i];
    }
    const T& ItemAt(int i) const {
        CheckIndex(i);
        return items_[i];
    }
    T& operator[](int i) { return ItemAt(i); }
    const T& operator[](int i) const { return ItemAt(i); }

protected:
    T* items_;
    int capacity_;
    int count_;

private:
    void CheckIndex(int i) const {
        if (i < 0 || i >= count_)
            throw 0;
    }
    // Linear growth, ten slots at a time: the lists stay small and are never shrunk.
    void Grow() {
        T* grown = new T[capacity_ + 10]();
        for (int i = 0; i < count_; ++i)
            grown[i] = items_[i];
        delete[] items_;
        items_ = grown;
        capacity_ += 10;
    }
};
