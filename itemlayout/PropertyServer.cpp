// Property paths over the store's exported item functions; no format of its own.
#include "PropertyServer.h"

#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <cstring>

// Finds and adds items along paths of signs in the item tree, and keeps no state of its own. Each
// longer lookup runs the one that is a step shorter and then takes the last step, so a missing
// step ends the path with null. The Or lookups fall back to a second item, and the Def getters
// turn a null result into a default, so the two can be nested. The plain lookups hand their start
// item on without a null check. GetQualifiedName uses the same lookups to turn a feature chain or
// a literal into text.
stobject* PropertyServer::GetProp(stobject* item, int id) {
    return zvf_get_prop(item, id);
}

stobject* PropertyServer::GetProp2(stobject* item, int id1, int id2) {
    stobject* step = GetProp(item, id1);
    return step ? GetProp(step, id2) : nullptr;
}

stobject* PropertyServer::GetProp3(stobject* item, int id1, int id2, int id3) {
    stobject* step = GetProp2(item, id1, id2);
    return step ? GetProp(step, id3) : nullptr;
}

stobject* PropertyServer::GetProp4(stobject* item, int id1, int id2, int id3, int id4) {
    stobject* step = GetProp3(item, id1, id2, id3);
    return step ? GetProp(step, id4) : nullptr;
}

stobject* PropertyServer::GetProp5(stobject* item, int id1, int id2, int id3, int id4, int id5) {
    stobject* step = GetProp4(item, id1, id2, id3, id4);
    return step ? GetProp(step, id5) : nullptr;
}

// The first item wins when it has the property. Either item may be null, and the result is null
// when neither gives one.
stobject* PropertyServer::GetPropOr(stobject* first, stobject* second, int id) {
    stobject* found = first ? GetProp(first, id) : nullptr;
    return found || !second ? found : GetProp(second, id);
}

// The fallback walks the whole path again from the second item. If the first has id1 but no id2
// below it, both steps are taken from the second, never one from each.
stobject* PropertyServer::GetPropOr2(stobject* first, stobject* second, int id1, int id2) {
    stobject* found = first ? GetProp2(first, id1, id2) : nullptr;
    return found || !second ? found : GetProp2(second, id1, id2);
}

stobject* PropertyServer::GetPropOr3(stobject* first, stobject* second, int id1, int id2, int id3) {
    stobject* found = first ? GetProp3(first, id1, id2, id3) : nullptr;
    return found || !second ? found : GetProp3(second, id1, id2, id3);
}

stobject* PropertyServer::GetPropOr4(stobject* first, stobject* second, int id1, int id2, int id3, int id4) {
    stobject* found = first ? GetProp4(first, id1, id2, id3, id4) : nullptr;
    return found || !second ? found : GetProp4(second, id1, id2, id3, id4);
}

stobject* PropertyServer::GetPropOr5(stobject* first, stobject* second, int id1, int id2, int id3, int id4,
                                     int id5) {
    stobject* found = first ? GetProp5(first, id1, id2, id3, id4, id5) : nullptr;
    return found || !second ? found : GetProp5(second, id1, id2, id3, id4, id5);
}

// Hands the item on unchecked; a lookup result that may be null belongs in GetPropIntDef.
int PropertyServer::GetPropInt(stobject* item) {
    return zvf_get_prop_int(item);
}

int PropertyServer::GetPropBool(stobject* item) {
    return zvf_get_prop_boo(item);
}

const char* PropertyServer::GetPropStr(stobject* item) {
    return zvf_get_prop_str(item);
}

char PropertyServer::GetPropChar(stobject* item) {
    return zvf_get_prop_char(item);
}

// The default stands in for a missing item only; an item that holds 0 gives 0.
int PropertyServer::GetPropIntDef(stobject* item, int def) {
    return item ? GetPropInt(item) : def;
}

int PropertyServer::GetPropBoolDef(stobject* item, int def) {
    return item ? GetPropBool(item) : def;
}

char PropertyServer::GetPropCharDef(stobject* item, char def) {
    return item ? GetPropChar(item) : def;
}

// An item that is found keeps the tag it has; the tag given here counts only for a new one.
stobject* PropertyServer::GetOrAddProp(stobject* item, int id, int tag) {
    stobject* found = GetProp(item, id);
    return found ? found : zvf_add_property(item, tag, id, nullptr);
}

stobject* PropertyServer::GetOrAddProp2(stobject* item, int id1, int id2, int tag) {
    stobject* inner = GetOrAddProp(item, id1, zvid::SortedTag);
    return zvf_add_property(inner, tag, id2, nullptr);
}

stobject* PropertyServer::GetOrAddProp3(stobject* item, int id1, int id2, int id3, int tag) {
    stobject* inner = GetProp2(item, id1, id2);
    // The containers on the way are added, with SortedTag, only when the lookup finds the path
    // broken; those that exist are used again.
    if (!inner)
        inner = GetOrAddProp2(item, id1, id2, zvid::SortedTag);
    return zvf_add_property(inner, tag, id3, nullptr);
}

stobject* PropertyServer::GetOrAddProp4(stobject* item, int id1, int id2, int id3, int id4, int tag) {
    stobject* inner = GetProp3(item, id1, id2, id3);
    if (!inner)
        inner = GetOrAddProp3(item, id1, id2, id3, zvid::SortedTag);
    return zvf_add_property(inner, tag, id4, nullptr);
}

// The ids end with a 0. For 44, 45, 49, 0 with IntegerTag, missing Properties and Window items are
// added with SortedTag and Style with IntegerTag. An empty path returns the start item, and a null
// item gives null.
stobject* PropertyServer::GetOrAddPath(stobject* item, const int* ids, int tag) {
    for (int i = 0; ids[i] != 0 && item; ++i) {
        stobject* next = GetProp(item, ids[i]);
        // Looking one id ahead stays inside the array, since ids[i] is not the closing 0; a 0
        // there means this is the last step, which takes the caller's tag.
        if (!next)
            next = zvf_add_property(item, ids[i + 1] != 0 ? zvid::SortedTag : tag, ids[i], nullptr);
        item = next;
    }
    return item;
}

// Counts the ids before the closing 0, so 44, 45, 0 gives 2.
int PropertyServer::PathLength(const int* ids) {
    int length = 0;
    while (ids[length] != 0)
        ++length;
    return length;
}

namespace {

void AppendBounded(char* buffer, const char* text) {
    const size_t used = std::strlen(buffer);
    // One character is kept back for the end mark that strncat writes after the text. With the
    // buffer full, room is 0 and nothing is added, so a long name is cut and stays terminated.
    const size_t room = PropertyServer::kQualifiedNameSize - 1 - used;
    std::strncat(buffer, text, room);
}

// A literal's value has the tag of its class; an INTEGER or CHARACTER literal shows as its text.
const char* LiteralText(stobject* value) {
    // The counterpart of AppendLiteral, which sets strings and other values through two different
    // functions as well.
    return zvf_get_item_tag(value) == zvid::StringTag ? zvf_get_prop_str(value)
                                                      : zvf_get_simple_item_value(value);
}

} // namespace

std::unique_ptr<char[]> PropertyServer::GetQualifiedName(stobject* item) {
    // The parentheses fill the buffer with zeros, so it starts as an empty string that
    // AppendBounded can measure.
    std::unique_ptr<char[]> name(new char[kQualifiedNameSize]());
    stobject* kind = GetProp(item, zvid::FeatureKind);
    // Only the start item is tested for a literal. One without a value or text gives an empty
    // name, not null.
    if (kind && GetPropChar(kind) == 'L') {
        stobject* value = GetProp(item, zvid::Value);
        const char* text = value ? LiteralText(value) : nullptr;
        if (text)
            AppendBounded(name.get(), text);
        return name;
    }
    // Each link's Callback child is the next link. The display call gives just "display", because
    // its literal hangs under Argument and not on the chain.
    for (stobject* link = item; link; link = GetProp(link, zvid::Callback)) {
        stobject* feature = GetProp(link, zvid::FeatureName);
        const char* text = feature ? GetPropStr(feature) : nullptr;
        // A link without a name is passed over and the walk goes on with the next.
        if (!text)
            continue;
        // The dot depends on the text so far, not on the link's place: a nameless link followed by
        // "a" and "b" gives "a.b", with no dot in front.
        if (name[0] != '\0')
            AppendBounded(name.get(), ".");
        AppendBounded(name.get(), text);
    }
    return name;
}
