// The console output library appends each text, as it stands, to the log named by IOSHELL_LOG.
#include "ioshell.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {
// Binary mode keeps line ends as stored, so the comparison sees the exact bytes written.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(IoShell, AppendsEachTextToTheNamedLogInOrder) {
    char dir[MAX_PATH], path[MAX_PATH];
    ASSERT_NE(GetTempPathA(sizeof dir, dir), 0u);
    // With 0 as its number the call also creates the file, so the log exists and is empty before
    // the first write.
    ASSERT_NE(GetTempFileNameA(dir, "ios", 0, path), 0u);
    ASSERT_TRUE(SetEnvironmentVariableA("IOSHELL_LOG", path));

    EXPECT_EQ(_io_put_string(0, "start 0x1000", 0), 1);
    EXPECT_EQ(_io_put_string(0, "\nbegin 0x2000", 0), 1);
    EXPECT_EQ(_io_put_string(0, nullptr, 0), 0);

    // The only line break is the one the second text brought along, and the null text left nothing
    // behind.
    EXPECT_EQ(read_file(path), "start 0x1000\nbegin 0x2000");
    SetEnvironmentVariableA("IOSHELL_LOG", nullptr);
    DeleteFileA(path);
}
