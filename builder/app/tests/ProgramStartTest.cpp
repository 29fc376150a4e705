// The command lines of the programs the builder starts: every path quoted, and a line that holds
// a quote inside a path or does not fit refused instead of run cut short or split differently.
#include "ProgramStart.h"

#include <gtest/gtest.h>

namespace {

// The kit's launcher is started by its own path; without one no line is made, so that no program of
// that name in the program's folder, the current one or the path is started instead.
TEST(ProgramStart, JavaCommandLinesStartTheKitsLauncherAndQuoteEveryPath) {
    struct Case {
        const char* launcher;
        const char* classPath;
        const char* expected; // null: refused
    };
    const Case cases[] = {
        {"C:\\Java Kit\\bin\\java.exe", "C:\\My Libs\\a.jar;C:\\b.jar",
         "\"C:\\Java Kit\\bin\\java.exe\" -classpath \".;C:\\Zorvel Builder;C:\\My Libs\\a.jar;C:\\b.jar\" "
         "\"shop.Main\""},
        {"C:\\Java Kit\\bin\\java.exe", nullptr,
         "\"C:\\Java Kit\\bin\\java.exe\" -classpath \".;C:\\Zorvel Builder;C:\\Java Kit\\lib\\classes.zip\" "
         "\"shop.Main\""},
        {"", "C:\\My Libs\\a.jar", nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.launcher) + " " + (c.classPath ? c.classPath : "no CLASSPATH"));
        const CCommandLine line = JavaCommandLine(c.launcher, false, "C:\\Java Kit", "C:\\Zorvel Builder",
                                                  c.classPath, "shop.Main");
        EXPECT_EQ(c.expected != nullptr, line.Fits());
        if (c.expected)
            EXPECT_EQ(line.Text(), c.expected);
    }
}

// A Linux launcher under Wine takes Unix paths joined by ':'.
TEST(ProgramStart, ALinuxLauncherIsGivenUnixPaths) {
    const CCommandLine line = JavaCommandLine("Z:\\usr\\bin\\java", true, "Z:\\kit", "Z:\\zv",
                                              "Z:\\tmp\\a.jar;Z:\\tmp\\b", "shop.Main");
    ASSERT_TRUE(line.Fits());
    EXPECT_EQ("\"/usr/bin/java\" -classpath \".:/zv:/tmp/a.jar:/tmp/b\" \"shop.Main\"", line.Text());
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
        EXPECT_EQ(
            JavaCommandLine("C:\\jdk\\bin\\java.exe", false, "C:\\jdk", "C:\\zv", c.classPath.c_str(), "Main")
                .Fits(),
            c.fits);
    }
}

TEST(ProgramStart, AProgramThatDoesNotExistIsNotStarted) {
    CCommandLine line;
    line.Quoted("C:\\no such folder\\no such program.exe");
    EXPECT_FALSE(StartProgram(line.Text(), nullptr, false));
}

} // namespace
