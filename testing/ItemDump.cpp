// Item listings for tests, through the store's exports only.
#include "ItemDump.h"

#include "zvfileio/zvfileio.h"

#include <cstdio>

namespace zvtest {
namespace {

// Turns an item and all that lies below it into text that tests can compare, one line per item.
// DumpItem starts Dump at depth 0, and Dump writes the sign, the tag and the text from here, then
// calls itself for each child.
std::string ValueText(stobject* item) {
    char buffer[64];
    switch (zvf_get_item_tag(item)) {
    case 10:
        std::snprintf(buffer, sizeof buffer, " %d", zvf_get_prop_int(item));
        return buffer;
    case 11: {
        // A null string is written without quotes, so it differs from an empty one.
        const char* text = zvf_get_prop_str(item);
        return text ? " \"" + std::string(text) + "\"" : " null";
    }
    case 12:
        return zvf_get_prop_boo(item) ? " true" : " false";
    case 13:
        return std::string(" '") + zvf_get_prop_char(item) + "'";
    case 14:
        // Seventeen digits tell any two different doubles apart; 0.1 comes out as
        // 0.10000000000000001.
        std::snprintf(buffer, sizeof buffer, " %.17g", zvf_get_prop_double(item));
        return buffer;
    default:
        return "";
    }
}

void Dump(stobject* item, int depth, std::string& out) {
    out += std::string(3 * depth, ' ') + std::to_string(zvf_get_item_sign(item)) + " " +
           std::to_string(zvf_get_item_tag(item)) + ValueText(item) + "\n";
    // Position 0 means there is no further child.
    for (int pos = zvf_get_first_prop_position(item); pos != 0; pos = zvf_get_next_prop_position(item, pos))
        Dump(zvf_item_by_position(item, pos), depth + 1, out);
}

} // namespace

std::string DumpItem(stobject* item) {
    std::string out;
    Dump(item, 0, out);
    return out;
}

} // namespace zvtest
