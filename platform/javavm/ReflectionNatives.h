// The native methods of the stand-in machine: the reflection that the builder's Java repository
// calls (java.lang.Class, java.lang.reflect.Field, Method, Modifier, Array) and the message of a
// throwable.
#pragma once

#include "VmObjects.h"

#include <vector>

namespace javavm {

// Every native the machine runs: the reflection above and those of the Java compiler class.
const std::vector<VmNative>& MachineNatives();

// "java.lang.String" for java/lang/String, "[Ljava.lang.String;" for an array, "int".
std::string ReflectedName(const VmClass* klass);

} // namespace javavm
