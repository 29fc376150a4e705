// The start of the debugged program tries again after a passing failure, and only then.
#include "dbg_process_start.h"

#include <gtest/gtest.h>

#include <vector>

// Drives dbg_start_process with a scripted create callback, so no process is started. Each case
// lists the errors its tries give in turn, and the result, the number of calls and the last error
// are compared with it.
TEST(ProcessStart, PassingFailuresAreTriedAgainABoundedNumberOfTimesOthersEndTheStart) {
    constexpr DWORD kSuccess = ERROR_SUCCESS;
    struct Case {
        const char* name;
        // A failing case ends with a kSuccess that must stay unread: in the last case a fifth try
        // would start, giving true and 5 instead of false and 4.
        std::vector<DWORD> errors; // of the tries in turn; the start succeeds at kSuccess
        bool started;
        std::size_t tries;
        DWORD last_error;
    } cases[] = {
        {"started at once", {kSuccess}, true, 1, kSuccess},
        {"a child that died while it started, then a start",
         {ERROR_INTERNAL_ERROR, ERROR_INTERNAL_ERROR, kSuccess},
         true,
         3,
         kSuccess},
        {"short of memory, then a start", {ERROR_NOT_ENOUGH_MEMORY, kSuccess}, true, 2, kSuccess},
        {"no such program", {ERROR_FILE_NOT_FOUND, kSuccess}, false, 1, ERROR_FILE_NOT_FOUND},
        {"no such folder", {ERROR_DIRECTORY, kSuccess}, false, 1, ERROR_DIRECTORY},
        {"a passing failure, then one for good",
         {ERROR_INTERNAL_ERROR, ERROR_BAD_EXE_FORMAT, kSuccess},
         false,
         2,
         ERROR_BAD_EXE_FORMAT},
        {"failing on every try",
         {ERROR_INTERNAL_ERROR, ERROR_INTERNAL_ERROR, ERROR_INTERNAL_ERROR, ERROR_OUTOFMEMORY, kSuccess},
         false,
         4,
         ERROR_OUTOFMEMORY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t tries = 0;
        auto create = [&] {
            DWORD error = c.errors.at(tries++);
            // The callback returns just true or false, so the kind of failure reaches the start
            // through the thread's last error.
            SetLastError(error);
            return error == kSuccess;
        };
        EXPECT_EQ(dbg_start_process(create, 1), c.started);
        EXPECT_EQ(tries, c.tries);
        if (!c.started) {
            EXPECT_EQ(GetLastError(), c.last_error);
        }
    }
}
