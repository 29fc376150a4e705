// The engine's class descriptor copies found from what the stopped program holds: the class of an
// object, and the copy of a descriptor address that the program hands out.
#pragma once

#include <cstdint>

class dbg_class_descriptor;
class dbg_target;

// None when no tables were announced, the object is Void or lies in no module, or its header is
// not a valid object header. Raises dbg_proc_acc_error when the header cannot be read.
const dbg_class_descriptor* dbg_class_of(const dbg_target& target, std::uint64_t object);
// The copy of a class descriptor of the program, searched in the modules newest first.
const dbg_class_descriptor* dbg_class_at(const dbg_target& target, std::uint64_t address);
