// A pointer list that refuses an object equal to one it already holds (same pointer or IsSame).
// A refused object is not deleted: it stays with the caller, who learns it from Add's result.
#pragma once

#include "MyList.h"

template <class T> class UniqueList : public MyList<T*> {
public:
    using MyList<T*>::MyList;

    bool Add(T* element) override {
        for (int i = 0; i < this->count_; ++i)
            if (Matches(this->items_[i], element))
                return false;
        return MyList<T*>::Add(element);
    }

private:
    static bool Matches(T* held, T* element) {
        if (held == element)
            return true;
        return held && element && held->IsSame(element);
    }
};
