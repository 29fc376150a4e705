// The plain-text listing of action programs that the form report prints: each list under a node
// with a header line naming it, and its instructions in an Eiffel-like syntax, three blanks of
// indentation a level.
#pragma once

#include <ostream>

class stobject;

// Writes the listing of the node's children at the level; changes nothing.
void WriteActionText(stobject* node, std::ostream& out, int level);
bool HasProperties(stobject* node);
