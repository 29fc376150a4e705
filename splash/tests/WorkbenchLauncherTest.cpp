/*
 * Checks that WorkbenchCommandLine puts the quoted workbench path in place of the program name and
 * keeps the rest character by character, up to kWorkbenchCommandLimit. An unquoted name ends at
 * the first blank or tab; a quoted one runs past its closing quote to the next blank, and without
 * a closing quote it takes in the whole line.
 */
#include "WorkbenchLauncher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kPath = "C:\\Halvern\\bin\\HVMAIN.EXE";
const std::string kQuoted = "\"" + kPath + "\"";

TEST(WorkbenchCommandLine, QuotesTheWorkbenchAndPassesTheLauncherArgumentsOn) {
    struct Case {
        const char* launcher;
        std::string expected;
    } cases[] = {
        {"benchsplash.exe", kQuoted},
        {"benchsplash -x y", kQuoted + " -x y"},
        {"benchsplash\t-x", kQuoted + "\t-x"},
        {"benchsplash ", kQuoted + " "},
        {"\"C:\\Program Files\\Halvern\\benchsplash.exe\" -x \"a b\"", kQuoted + " -x \"a b\""},
        {"\"C:\\Program Files\\Halvern\\benchsplash.exe\"", kQuoted},
        {"\"C:\\odd\"name.exe -x", kQuoted + " -x"},
        {"\"C:\\never closed -x", kQuoted},
        {"", kQuoted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher);
        EXPECT_EQ(c.expected, WorkbenchCommandLine(kPath, c.launcher));
    }
}

TEST(WorkbenchCommandLine, CutsALongTailAtTheLimit) {
    const std::string tail = " " + std::string(3000, 'a');
    const std::string line = WorkbenchCommandLine(kPath, ("benchsplash" + tail).c_str());
    ASSERT_EQ(kWorkbenchCommandLimit, line.size());
    EXPECT_EQ(kQuoted + tail.substr(0, kWorkbenchCommandLimit - kQuoted.size()), line);

    // The blank counts as one character, so the line comes to exactly kWorkbenchCommandLimit and
    // must stay whole.
    const std::string fits = " " + std::string(kWorkbenchCommandLimit - kQuoted.size() - 1, 'b');
    EXPECT_EQ(kQuoted + fits, WorkbenchCommandLine(kPath, ("benchsplash" + fits).c_str()));
}

} // namespace
