// The names that text resource files give the signs of their items, from which the build makes
// the two name files of the installation: "zv_const" (the signs of properties, events,
// instructions and bindings) and "zvlib_const" (the widget library's entries, which stand under
// Children). A name's type is the tag that its items always have, 0 where one sign carries items
// of several tags (the text then writes the tag before the name).
#pragma once

#include <string>
#include <vector>

namespace itemlayout {

struct SignName {
    int sign;
    const char* name;
    int type;
};

const std::vector<SignName>& PropertyNames();
const std::vector<SignName>& WidgetNames();

// The text of a name file: one line "name sign type" per entry, in sign order.
std::string NameFileText(const std::vector<SignName>& names);

} // namespace itemlayout
