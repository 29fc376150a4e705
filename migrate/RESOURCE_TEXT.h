// The class names in the text form of a resource file, which the migration renames: the class of
// each form, and the class and type of each step of a binding's or callback's feature chain.
// Titles, aliases, items and literals are what the user shows in the windows and are left as they
// are, whatever class name they spell.
#pragma once

#include <string>

class RESOURCE_TEXT {
public:
    // Renames an old class name that stands as a whole class name or type in line; gives whether
    // it did.
    static bool rename_class(std::string& line);
};
