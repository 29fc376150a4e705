// Values compare exactly: doubles by their bits, strings by their bytes, null only equal to null.
#include "ItemEquality.h"

#include "zvfileio/objects/compound_stobject.h"
#include "zvfileio/objects/simple_stobject.h"

#include <cstring>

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

bool SameChildren(const compound_stobject& a, const compound_stobject& b) {
    if (a.count() != b.count())
        return false;
    for (int pos = a.first_position(); pos; pos = a.next_position(pos))
        if (!same_item(*a.item_at(pos), *b.item_at(pos)))
            return false;
    return true;
}

} // namespace

bool same_item(const stobject& a, const stobject& b) {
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
        return SameChildren(static_cast<const compound_stobject&>(a),
                            static_cast<const compound_stobject&>(b));
    }
}
