// The command lines of the programs the builder starts: every path quoted, and a line that holds
// a quote inside a path or does not fit refused instead of run cut short or split differently.
#include "ProgramStart.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramStart, JavaCommandLinesQuoteEveryPath) {
    struct Case {
        const char* classPath;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\My Libs\\a.jar", "\"C:\\Java Kit\\BIN\\JAVA.EXE\" -classpath \".;C:\\Zorvel Builder;C:\\My "
                               "Libs\\a.jar\" \"shop.Main\""},
        {nullptr, "JAVA.EXE -classpath \".;C:\\Zorvel Builder;C:\\Java Kit/lib/classes.zip\" \"shop.Main\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const CCommandLine line =
            JavaCommandLine("C:\\Java Kit", "C:\\Zorvel Builder", c.classPath, "shop.Main");
        EXPECT_TRUE(line.Fits());
        EXPECT_EQ(line.Text(), c.expected);
    }
}

TEST(ProgramStart, LinesThatCannotBeQuotedOrDoNotFitAreRefused) {
    struct Case {
        std::string classPath;
        bool fits;
    };
    const std::string room(kMaxCommandLine - 64, 'x');
    const Case cases[] = {
        {"C:\\libs", true},
        {"C:\\libs\" -jar evil.jar \"", false},
        {room, true},
        {room + std::string(64, 'y'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classPath.size());
        EXPECT_EQ(JavaCommandLine("C:\\jdk", "C:\\zv", c.classPath.c_str(), "Main").Fits(), c.fits);
    }
}

TEST(ProgramStart, AProgramThatDoesNotExistIsNotStarted) {
    CCommandLine line;
    line.Quoted("C:\\no such folder\\no such program.exe");
    EXPECT_FALSE(StartProgram(line.Text(), nullptr, false));
}

} // namespace
