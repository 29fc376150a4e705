/*
 * Checks how the path of the compiler library is formed, what loading it calls first, and how a
 * failed load ends. The test environment has already loaded the library into this process, so
 * failures cannot be provoked here and are run in a child program instead. The child's exit code
 * and error text carry the result back.
 */
#include "CompilerFixture.h"
#include "CompilerLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zvtest::CallLog;

// The format contributes only a plain file name after an optional "%s" and separator:
// "%s/hv31.dll" gives "hv31.dll" joined with a backslash. Formats with other placeholders or a
// path of their own, and null or empty ones, fall back to "hv30.dll". An empty or null directory
// gives the bare name.
TEST(CompilerLibrary, TheFileIsTheConfiguredNameInTheConfiguredFolder) {
    struct Case {
        const char* directory;
        const char* format;
        const char* path;
    } cases[] = {
        {"C:\\Halvern\\bin", "%s\\hv30.dll", "C:\\Halvern\\bin\\hv30.dll"},
        {"C:\\Halvern\\bin\\", "hv30.dll", "C:\\Halvern\\bin\\hv30.dll"},
        {"C:\\Halvern\\bin", nullptr, "C:\\Halvern\\bin\\hv30.dll"},
        {"C:\\Halvern\\bin", "%s/hv31.dll", "C:\\Halvern\\bin\\hv31.dll"},
        {"C:\\Halvern\\bin", "%s%s%s%n", "C:\\Halvern\\bin\\hv30.dll"},
        {"C:\\Halvern\\bin", "%s\\..\\evil.dll", "C:\\Halvern\\bin\\hv30.dll"},
        {"C:\\Halvern\\bin", "D:\\elsewhere\\hv30.dll", "C:\\Halvern\\bin\\hv30.dll"},
        {"C:\\Halvern\\bin", "", "C:\\Halvern\\bin\\hv30.dll"},
        {"", "%s\\hv30.dll", "hv30.dll"},
        {nullptr, nullptr, "hv30.dll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.directory ? c.directory : "null") << " + " << (c.format ? c.format : "null"));
        EXPECT_EQ(c.path, CompilerLibraryPath(c.directory, c.format));
    }
}

TEST(CompilerLibrary, InitializeOutputIsTheFirstCallOfTheLoad) {
    // Position 0 means that the logged line begins with this call, not merely that it contains it.
    EXPECT_EQ(0u, zvtest::FirstCallOfTheLoad().find("hvcall_initialize_output("))
        << zvtest::FirstCallOfTheLoad();
    EXPECT_NE(std::string::npos, zvtest::FirstCallOfTheLoad().find(",2212)"));
}

TEST(CompilerLibrary, TheStandInExportsEveryResolvedName) {
    HMODULE library = GetModuleHandleA("hv30.dll");
    ASSERT_NE(nullptr, library);
    // The two macros turn every entry of the included list into its name as a string, so this
    // array follows the list without being edited.
    const char* const names[] = {
#define HV30_VALUE(Result, name, params, args) #name,
#define HV30_TRUTH(name, params, args) #name,
#include "CompilerEntryPoints.inc"
#undef HV30_VALUE
#undef HV30_TRUTH
    };
    // Catches an entry lost or added in the list, which the loop alone would not notice; a
    // deliberate change must adjust this number.
    EXPECT_EQ(71u, sizeof names / sizeof names[0]);
    for (const char* name : names)
        EXPECT_NE(nullptr, GetProcAddress(library, name)) << name;
}

TEST(CompilerLibrary, ASecondNeedDoesNotLoadAgain) {
    CallLog log;
    ASSERT_TRUE(IsCompilerLoaded());
    // The folder does not exist, so success is possible only because the loaded library is kept;
    // the empty log shows that it was not called again.
    EXPECT_TRUE(LoadCompilerLibrary(nullptr, "C:\\nowhere", "%s\\hv30.dll", CompilerLoadFailure::Fail));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CompilerLibrary, ALibraryThatCannotBeLoadedShowsTheErrorAndEndsTheStartUp) {
    const std::string folder = zvtest::TemporaryFile("no such folder");
    // Windows error 126 means that the module was not found. The box text includes the full path
    // that was tried.
    const std::string box =
        "BOX Error: Error 126\nCan't load \"" + folder + "\\hv30.dll\". Check environment.\n";
    // In mode "end" the load itself ends the process with 1; in mode "fail" it returns false and
    // the child's main gives 2. The message is the same in both.
    struct Case {
        const char* mode;
        int exitCode;
    } cases[] = {{"end", 1}, {"fail", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::string errors;
        // The folder name contains blanks, so it is quoted to reach the child as one argument.
        EXPECT_EQ(c.exitCode, zvtest::RunChild("compiler_load_child.exe",
                                               std::string(c.mode) + " \"" + folder + "\"", errors));
        EXPECT_EQ(box, errors);
    }
}

// The quoted empty argument gives the child an empty folder, so Windows gets the bare file name
// and looks in the program's own folder. No box may appear.
TEST(CompilerLibrary, ABareNameIsFoundBesideTheProgram) {
    std::string errors;
    EXPECT_EQ(0, zvtest::RunChild("compiler_load_child.exe", "fail \"\"", errors));
    EXPECT_EQ("", errors);
}

} // namespace
