/*
 * Checks the texts that the runtime's exception classes put together and the box in which Report
 * shows them. The tables hold small makers, each returning a newly allocated exception that a
 * unique_ptr in the loop takes over. Where a box is expected, a MessageBoxHook answers and records
 * it, so the hook has to be set up before the code that shows the box.
 */
#include "CZVException.h"

#include "MessageBoxHook.h"
#include "RegisteredHost.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

using zvtest::MessageBoxHook;

// Plain descriptions are joined with nothing between the parts, and a null second part adds
// nothing. Class and feature names go on a new line after the text, with a dot between class and
// feature. A routine call has its two parts joined by the dot alone, which stays even when the
// feature is empty.
TEST(CZVException, DescriptionsJoinTheirParts) {
    struct Case {
        const char* what;
        std::function<CZVException*()> make;
        const char* description;
    } cases[] = {
        {"text", [] { return new CDescriptionException("Tag missed"); }, "Tag missed"},
        {"appended", [] { return new CDescriptionException("Can't get literal ", "abc"); },
         "Can't get literal abc"},
        {"nothing appended", [] { return new CDescriptionException("Can't get literal ", nullptr); },
         "Can't get literal "},
        {"native call", [] { return new CNativeCallException("Abnormal return"); }, "Abnormal return"},
        {"class", [] { return new CClassException("class not found ", "ACCOUNT"); },
         "class not found \nACCOUNT"},
        {"feature", [] { return new CFeatureException("Parameter missed", "ACCOUNT", "balance"); },
         "Parameter missed\nACCOUNT.balance"},
        {"routine call", [] { return new CRoutineCallException("ACCOUNT", "deposit"); }, "ACCOUNT.deposit"},
        {"routine call without feature",
         [] { return new CRoutineCallException("Void function result used in feature call", ""); },
         "Void function result used in feature call."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CZVException> exception(c.make());
        EXPECT_STREQ(c.description, exception->GetDescription());
        // Asking again rebuilds the same text.
        EXPECT_STREQ(c.description, exception->GetDescription());
    }
}

// Until a class name is set its place stays empty but the dot is still written, giving ".balance".
// Setting the name later changes the next description, so the text is not fixed at construction.
TEST(CZVException, AFeatureFailureGetsItsClassNameOnTheWayOut) {
    CFeatureException exception("field not found ", "balance");
    EXPECT_FALSE(exception.HasClassName());
    EXPECT_STREQ("field not found \n.balance", exception.GetDescription());
    exception.SetClassName("ACCOUNT");
    EXPECT_TRUE(exception.HasClassName());
    EXPECT_STREQ("field not found \nACCOUNT.balance", exception.GetDescription());
}

// The box comes up while the constructor runs, which is why the hook is answered first. IDNO lets
// construction go on, and the null name then counts as empty: the description ends after its line
// break.
TEST(CZVException, AMissingTextIsAnAssertionAndThenEmpty) {
    MessageBoxHook hook;
    hook.Answer(IDNO);
    CClassException exception("class not found ", nullptr);
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("ZV Run-time Assertion Failed", hook.Boxes()[0].caption);
    EXPECT_STREQ("class not found \n", exception.GetDescription());
}

TEST(CZVException, ReportShowsTheDescriptionAsAnUnhandledException) {
    struct Case {
        zvhost::HostKind kind;
        std::function<CZVException*()> make;
        int answer;                     // the only button, or the one pressed
        const wchar_t* shown = nullptr; // the text as the system shows it, where the code page cannot hold it
    } cases[] = {
        {zvhost::HostKind::Java,
         [] { return new CFeatureException("field not found", "ACCOUNT", "balance"); }, IDOK},
        {zvhost::HostKind::Eiffel, [] { return new CClassException("class not found ", "ACCOUNT"); }, IDOK},
        {zvhost::HostKind::Java, [] { return new CRoutineCallException("ACCOUNT", "deposit"); }, IDOK},
        // A Java program's feature may be named in any script.
        {zvhost::HostKind::Java,
         [] { return new CRoutineCallException("ACCOUNT", u8"\u03A9\u03BC\u03AD\u03B3\u03B1"); }, IDOK,
         L"ACCOUNT.\u03A9\u03BC\u03AD\u03B3\u03B1"},
        // An Eiffel program's failed routine offers its exception file; No declines it.
        {zvhost::HostKind::Eiffel, [] { return new CRoutineCallException("ACCOUNT", "deposit"); }, IDNO},
    };
    for (const auto& c : cases) {
        RegisteredHost host(c.kind);
        MessageBoxHook hook;
        // Without a queued answer the hook is expected to give IDOK, the single button of the
        // other boxes. The box with a choice needs its IDNO set beforehand.
        if (c.answer == IDNO)
            hook.Answer(IDNO);
        std::unique_ptr<CZVException> exception(c.make());
        // Copied before Report runs, because the exception owns the text and may rebuild it.
        std::string description = exception->GetDescription();
        exception->Report();
        ASSERT_EQ(1u, hook.Boxes().size());
        EXPECT_EQ("Unhandled exception", hook.Boxes()[0].caption);
        // Greek letters may not fit the code page, so that case compares the wide text of the box.
        if (c.shown)
            EXPECT_TRUE(hook.Boxes()[0].wideText == c.shown);
        else
            EXPECT_EQ(std::vector<std::string>{description}, hook.Texts());
        EXPECT_EQ(c.answer, hook.Boxes()[0].answer);
    }
}
