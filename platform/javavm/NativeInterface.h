// The native-interface table of the stand-in machine and the per-thread environments that point
// to it. The slots the system calls are answered from the machine; every other slot writes a
// line to standard error, leaves java.lang.InternalError pending and returns zero.
#pragma once

#include "zvjni.h"

namespace javavm {

class Machine;

// The machine the table's functions work on; set once, when the machine is created.
void SetTableMachine(Machine* machine);
const JniFunctionTable* NativeInterfaceTable();

} // namespace javavm
