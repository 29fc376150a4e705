// Starting the debugged program.
#include "dbg_process_start.h"

#include <algorithm>

namespace {
constexpr int kStartAttempts = 4;

// Under load the system may lack, for a moment, the memory or address space a new process needs;
// Wine reports a child that died that way while it started as an internal error.
bool is_passing(DWORD error) {
    static const DWORD passing[] = {ERROR_INTERNAL_ERROR, ERROR_NOT_ENOUGH_MEMORY, ERROR_OUTOFMEMORY,
                                    ERROR_NO_SYSTEM_RESOURCES, ERROR_COMMITMENT_LIMIT};
    return std::find(std::begin(passing), std::end(passing), error) != std::end(passing);
}
} // namespace

bool dbg_start_process(const std::function<bool()>& create, DWORD first_pause_ms) {
    for (int attempt = 1;; ++attempt) {
        if (create())
            return true;
        DWORD error = GetLastError();
        if (attempt == kStartAttempts || !is_passing(error))
            return false;
        Sleep(first_pause_ms * attempt);
    }
}
