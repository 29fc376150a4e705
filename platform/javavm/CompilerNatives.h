// The natives of the Java compiler class bk/zvlocal/CmpInputStream: an object made for a source
// file and its working folder compiles when started and hands its output back line by line. The
// class itself must be on the class path, as the real one is in the product's own package.
#pragma once

#include "VmObjects.h"

#include <vector>

namespace javavm {

std::vector<VmNative> CompilerNatives();

} // namespace javavm
