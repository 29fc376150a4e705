// The text of an Eiffel STRING object of the debugged program.
#pragma once

#include "dbg_process_memory.h"

#include <cstdint>
#include <string>

// Reads count characters of the object's character area; a zero character comes back as the byte
// 0x80, so the text stays one zero-terminated text. Raises dbg_proc_acc_error for an unreadable
// object and for an object or area whose header is not valid.
std::string dbg_read_eiffel_string(const dbg_process_memory& memory, std::uint64_t reference);
