// Items are made in place by kind: a reader makes about a million of them for a large project.
#include "known_objects.h"

#include "compound_stobject.h"
#include "simple_stobject.h"

#include "zvfileio/exceptions/mexception.h"

stobject* create_item(int tag, int sign) {
    switch (tag) {
    case tag_ordered:
        return new ordered_stobjects(sign);
    case tag_sorted:
        return new sorted_stobjects(sign);
    case tag_integer:
        return new integer_stobject(sign);
    case tag_string:
        return new string_stobject(sign);
    case tag_boolean:
        return new boolean_stobject(sign);
    case tag_character:
        return new character_stobject(sign);
    case tag_double:
        return new double_stobject(sign);
    }
    throw new mexception(mexception::BadTag, tag);
}
