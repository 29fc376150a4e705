// The line-table writer as a front end's developer calls it: over a program and the decoded line
// rows that objdump lists for it, it writes the program with the NB09 table the engine reads.
#include "FixturePath.h"
#include "dbg_line_table.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {
constexpr DWORD kWaitMs = 60000;

// The writer's exit code, or STILL_ACTIVE when it did not end in time.
DWORD run_writer(const std::string& arguments) {
    std::string command_line = '"' + fixture_path("cvlinegen.exe") + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created{};
    if (!CreateProcessA(nullptr, &command_line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &created))
        return GetLastError();
    DWORD exit_code = STILL_ACTIVE;
    if (WaitForSingleObject(created.hProcess, kWaitMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(created.hProcess, &exit_code);
    else
        TerminateProcess(created.hProcess, 1);
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);
    return exit_code;
}
} // namespace

TEST(LineTableWriter, WritesAProgramWithItsLinesAndRefusesWhatItCannotWrite) {
    const std::string program = fixture_path("swdebuggee_raw.exe");
    const std::string lines = ZV_DEBUGGEE_LINES;
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(sizeof temp, temp), 0u);
    const std::string written = std::string(temp) + "swlined.exe";
    const std::string io = program + " " + lines + " " + written;
    struct Case {
        const char* name;
        std::string arguments;
        DWORD exit_code;
        int lines_written; // dbg_has_debug_info of the written program; -1: nothing written
    } cases[] = {
        {"the default table", io, 0, 1},
        {"the table named", io + " nb09", 0, 1},
        {"a later signature, which the engine does not read", io + " nb11", 0, 0},
        {"an unknown table", io + " nb10", 2, -1},
        {"no output named", program + " " + lines, 2, -1},
        {"no program given", lines + " " + lines + " " + written, 1, -1},
        {"no lines of the Eiffel code", program + " " + program + " " + written, 1, -1},
    };
    ASSERT_EQ(dbg_line_table::has_debug_info(program.c_str()), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileA(written.c_str());
        EXPECT_EQ(run_writer(c.arguments), c.exit_code);
        if (c.lines_written < 0) {
            EXPECT_EQ(GetFileAttributesA(written.c_str()), INVALID_FILE_ATTRIBUTES);
        } else {
            EXPECT_EQ(dbg_line_table::has_debug_info(written.c_str()), c.lines_written);
        }
    }
    DeleteFileA(written.c_str());
}
