// known_objects, indexed by tag and made once for the life of the process.
#include "known_objects.h"

#include "compound_stobject.h"
#include "simple_stobject.h"

#include "zvfileio/exceptions/mexception.h"

namespace {

Array<stobject>& KnownObjects() {
    static Array<stobject>* known = [] {
        // The prototypes live as long as the process, so none may sit in the memory of the file
        // whose reading first asked for them.
        item_arena::reading_scope outside_every_file(nullptr);
        auto* registry = new Array<stobject>(5, 3);
        registry->put(new integer_stobject, tag_integer);
        registry->put(new string_stobject, tag_string);
        registry->put(new boolean_stobject, tag_boolean);
        registry->put(new character_stobject, tag_character);
        registry->put(new double_stobject, tag_double);
        registry->put(new ordered_stobjects, tag_ordered);
        registry->put(new sorted_stobjects, tag_sorted);
        return registry;
    }();
    return *known;
}

} // namespace

const stobject* prototype_of(int tag) {
    Array<stobject>& known = KnownObjects();
    if (tag < 1 || tag > known.size() || !known.element_exist(tag))
        throw new mexception(mexception::BadTag, tag);
    return known.item(tag);
}

stobject* create_item(int tag, int sign) {
    stobject* item = prototype_of(tag)->clone();
    item->set_sign(sign);
    return item;
}
