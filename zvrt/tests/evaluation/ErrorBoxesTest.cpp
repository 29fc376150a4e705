/*
 * Checks the runtime's assertion and fatal error boxes: their exact texts, what an answer leads
 * to, and what happens to a waiting quit request. A MessageBoxHook stands in for the user and has
 * to exist before a box is shown. Paths that return to the caller run in the test process, while
 * those that end the process run as death tests, where the hook is made inside the child.
 */
#include "ErrorBoxes.h"

#include "CodePageText.h"
#include "MessageBoxHook.h"
#include "RegisteredHost.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

using zvtest::MessageBoxHook;

// The three functions lay out their text differently: the plain one names file and line in its
// heading, the others put them in brackets below the message, and the last one also quotes its
// second argument.
TEST(AssertionBox, AnsweredNoReturnsToTheCallerWithItsText) {
    struct Case {
        std::function<int()> show;
        const char* text;
    } cases[] = {
        {[] { return zvrt_assert("form.cpp", 12); },
         "ZV Run-time Assertion Failed: File form.cpp, Line 12\n\n\nTerminate application (recommended) ?"},
        {[] { return zvrt_assert_msg("Nothing to close.", "zvrt.cpp", 7); },
         "Nothing to close. \n\n(File zvrt.cpp, Line 7)\n\n\nTerminate application (recommended) ?"},
        {[] { return zvrt_assert_msg2("Function not found", "internal_handle_message", "displobj.cpp", 99); },
         "Function not found \"internal_handle_message\"\n\n(File displobj.cpp, Line 99)\n\n\nTerminate "
         "application (recommended) ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MessageBoxHook hook;
        hook.Answer(IDNO);
        EXPECT_EQ(IDNO, c.show());
        ASSERT_EQ(1u, hook.Boxes().size());
        EXPECT_EQ("ZV Run-time Assertion Failed", hook.Boxes()[0].caption);
        EXPECT_EQ(std::vector<std::string>{c.text}, hook.Texts());
    }
}

// A form's title in an assertion is the program's text, shown whole: a Java program's of several
// scripts, an Eiffel program's bytes of the code page.
TEST(AssertionBox, ShowsTheProgramsTextWhole) {
    struct Program {
        zvhost::HostKind kind;
        std::string kept;
        std::wstring shown;
    };
    std::vector<Program> programs = {{zvhost::HostKind::Java, kWorldTextUtf8, kWorldText}};
    // InCodePage gives an empty string where the system's code page cannot hold the text; the
    // Eiffel case is then left out.
    if (!InCodePage(kForeignText).empty())
        programs.push_back({zvhost::HostKind::Eiffel, InCodePage(kForeignText), kForeignText});
    for (const Program& program : programs) {
        SCOPED_TRACE(KindName(program.kind));
        // The same kind of byte string is read as UTF-8 for a Java program and in the code page
        // for an Eiffel one, so the host must be registered before the box is shown.
        RegisteredHost host(program.kind);
        MessageBoxHook hook;
        hook.Answer(IDNO);
        zvrt_assert_msg2("Error opening form (Can't create window)", program.kept.c_str(), "form.cpp", 3);
        ASSERT_EQ(1u, hook.Boxes().size());
        EXPECT_TRUE(L"ZV Run-time Assertion Failed" == hook.Boxes()[0].wideCaption);
        EXPECT_TRUE(L"Error opening form (Can't create window) \"" + program.shown +
                        L"\"\n\n(File form.cpp, Line 3)\n\n\nTerminate application (recommended) ?" ==
                    hook.Boxes()[0].wideText);
    }
}

// A waiting WM_QUIT would normally end a message box's loop at once. Here the box must still get
// its answer, and the request must come back with its exit code of 7. Taking it out with PM_REMOVE
// also keeps it from reaching later tests on this thread.
TEST(AssertionBox, AQuitRequestWaitingBeforeTheBoxIsStillWaitingAfterIt) {
    MessageBoxHook hook;
    hook.Answer(IDNO);
    PostQuitMessage(7);
    EXPECT_EQ(IDNO, zvrt_assert("form.cpp", 1));
    ASSERT_EQ(1u, hook.Boxes().size());
    MSG quit;
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, quit.wParam);
}

// The paths that end the process run in a child; the box is answered there and echoed to its
// standard error.
TEST(FatalErrorBoxDeathTest, EndsTheProcessWithExitCodeMinusOne) {
    EXPECT_EXIT(
        {
            MessageBoxHook hook(true);
            zvrt_fatal_error("Resource files list is empty!");
        },
        ::testing::ExitedWithCode(-1), "BOX Zorvel reported Error: Resource files list is empty!");
    // The quit request posted first must neither swallow the box nor replace the exit code: its 0
    // would show up instead of -1. The expected text is a regular expression, hence the escaped
    // brackets.
    EXPECT_EXIT(
        {
            MessageBoxHook hook(true);
            PostQuitMessage(0);
            zvrt_fatal_error2("Form not found", "ACCOUNT");
        },
        ::testing::ExitedWithCode(-1), "BOX Zorvel reported Error: Form not found \\(ACCOUNT\\)");
}

// The counterpart of the IDNO tests: with IDYES the call does not return, and the child ends with
// -1.
TEST(AssertionBoxDeathTest, AnsweredYesEndsTheProcessWithExitCodeMinusOne) {
    EXPECT_EXIT(
        {
            MessageBoxHook hook(true);
            hook.Answer(IDYES);
            zvrt_assert_msg("No form active", "zvrt.cpp", 3);
        },
        ::testing::ExitedWithCode(-1), "BOX ZV Run-time Assertion Failed: No form active");
}
