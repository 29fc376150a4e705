// Starting the debugged program, with another try when the start failed for a passing reason.
#pragma once

#include <windows.h>

#include <functional>

// Calls create until it succeeds, fails for a reason another try cannot mend (no such program, a
// bad folder), or has failed for a passing reason on every one of a few tries, pausing a little
// longer before each new try. The last error is that of the last try.
bool dbg_start_process(const std::function<bool()>& create, DWORD first_pause_ms = 50);
