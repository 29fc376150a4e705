// Values compare exactly: doubles by their bits, strings by their bytes, null only equal to null.
#include "ItemEquality.h"

#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/simple_stobject.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

template <class Item> bool SameValue(const stobject& a, const stobject& b) {
    return static_cast<const Item&>(a).value == static_cast<const Item&>(b).value;
}

bool SameDouble(const stobject& a, const stobject& b) {
    double x = static_cast<const double_stobject&>(a).value;
    double y = static_cast<const double_stobject&>(b).value;
    return std::memcmp(&x, &y, sizeof x) == 0;
}

bool SameString(const stobject& a, const stobject& b) {
    const char* x = static_cast<const string_stobject&>(a).value();
    const char* y = static_cast<const string_stobject&>(b).value();
    return x && y ? std::strcmp(x, y) == 0 : x == y;
}

// The sign, tag and value of the items themselves; containers by their number of children.
bool SameOwnValue(const stobject& a, const stobject& b) {
    if (a.sign() != b.sign() || a.tag() != b.tag())
        return false;
    switch (a.tag()) {
    case tag_integer:
        return SameValue<integer_stobject>(a, b);
    case tag_boolean:
        return SameValue<boolean_stobject>(a, b);
    case tag_character:
        return SameValue<character_stobject>(a, b);
    case tag_double:
        return SameDouble(a, b);
    case tag_string:
        return SameString(a, b);
    default:
        return as_compound(&a)->count() == as_compound(&b)->count();
    }
}

} // namespace

// Pairs of items are compared a pair at a time, so that trees of any depth a program built are
// compared on any thread's stack.
bool same_item(const stobject& a, const stobject& b) {
    std::vector<std::pair<const stobject*, const stobject*>> pending{{&a, &b}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (!SameOwnValue(*x, *y))
            return false;
        if (const compound_stobject* container = as_compound(x))
            for (int pos = container->first_position(); pos; pos = container->next_position(pos))
                pending.emplace_back(container->item_at(pos), as_compound(y)->item_at(pos));
    }
    return true;
}
