// A readable listing of an item tree, one item a line ("sign tag value", three spaces a level),
// so tests compare whole trees and a mismatch shows the first differing line.
#pragma once

#include <string>

class stobject;

namespace zvtest {

std::string DumpItem(stobject* item);

} // namespace zvtest
