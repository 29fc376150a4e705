// The builder's own copies of the list results of hv30: constructed right after the call that
// yields the list, before any other call to the library.
#pragma once

#include <string>
#include <vector>

class HVCALL_IntArray {
public:
    HVCALL_IntArray();
    int count() const { return static_cast<int>(elements_.size()); }
    // Positions from 0; outside the list an ArrayOutOfBoundsException.
    int item(int i) const;

private:
    std::vector<int> elements_;
};

class HVCALL_StringArray {
public:
    HVCALL_StringArray();
    int count() const { return static_cast<int>(texts_.size()); }
    const char* item(int i) const;

private:
    std::vector<std::string> texts_;
};
