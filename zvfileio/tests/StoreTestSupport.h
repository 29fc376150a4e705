// Names and small helpers shared by the tests that reach the store through its exports.
#pragma once

#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/zvfileio.h"

#include <memory>
#include <string>
#include <vector>

namespace storetest {

enum Tag { Ordered = 1, Sorted = 2, Integer = 10, Str = 11, Boolean = 12, Character = 13, Double = 14 };
constexpr int kEiffel = 0xEFFE;
constexpr int kJava = 0xCAFE;
constexpr int kColor = 76;
constexpr int kAnchor = 150;
constexpr int kReference = 151;

// Frees an item that is in no container when the test ends.
struct ItemDeleter {
    void operator()(stobject* item) const { zvf_delete_property(item); }
};
using OwnedItem = std::unique_ptr<stobject, ItemDeleter>;

// The signs of a container's children in position order.
inline std::vector<int> ChildSigns(stobject* container) {
    std::vector<int> signs;
    for (int pos = zvf_get_first_prop_position(container); pos;
         pos = zvf_get_next_prop_position(container, pos))
        signs.push_back(zvf_get_item_sign(zvf_item_by_position(container, pos)));
    return signs;
}

// Empty when the bytes are equal, else where they first differ.
inline std::string FirstDifference(const std::vector<unsigned char>& expected,
                                   const std::vector<unsigned char>& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    if (at == expected.size() && at == actual.size())
        return "";
    return "first difference at byte " + std::to_string(at) + " (expected " +
           std::to_string(expected.size()) + " bytes, got " + std::to_string(actual.size()) + ")";
}

// The code and value of the mexception that call raises; code 0 when it raises none.
template <class Call> std::pair<int, int> MexceptionOf(Call call) {
    try {
        call();
    } catch (mexception* e) {
        std::unique_ptr<mexception> owned(e);
        return {e->code, e->value};
    }
    return {0, 0};
}

} // namespace storetest
