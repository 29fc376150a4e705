/*
 * Checks how a pending exception is put before the user, with a hook that answers the message
 * boxes in the user's place and records them. Each test fills the pending slot or leaves it empty,
 * makes the report, then looks at the recorded boxes, at the slot or at the form window.
 */
#include "ExceptionBox.h"

#include "CZVException.h"
#include "MessageBoxHook.h"
#include "PendingException.h"

#include <gtest/gtest.h>

using zvtest::MessageBoxHook;

TEST(ExceptionBox, ShowsTheMessageAndThePendingDescriptionUnderTheName) {
    struct Case {
        const char* name;
        const char* caption;
    } cases[] = {{"Edit", "Edit"}, {"", "Unhandled exception"}, {nullptr, "Unhandled exception"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        MessageBoxHook hook;
        hook.Answer(IDCANCEL);
        zvrt_set_pending_exception(new CFeatureException("field not found ", "ACCOUNT", "balance"));
        zvrt_report_window_exception(nullptr, c.name, "Exception (call)");
        ASSERT_EQ(1u, hook.Boxes().size());
        EXPECT_EQ(c.caption, hook.Boxes()[0].caption);
        EXPECT_EQ(
            std::vector<std::string>{
                "Exception (call)\nfield not found \nACCOUNT.balance\n\nTerminate application?"},
            hook.Texts());
        // The report uses the exception up, so the next case starts with an empty slot.
        EXPECT_FALSE(zvrt_exception_pending());
    }
}

TEST(ExceptionBox, NothingPendingShowsNothing) {
    MessageBoxHook hook;
    zvrt_report_window_exception(nullptr, "Edit", "Exception (call)");
    EXPECT_TRUE(hook.Boxes().empty());
}

TEST(ExceptionBox, NoClosesTheFormWindowGiven) {
    HWND form = CreateWindowExA(0, "STATIC", "form", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_TRUE(form);
    // The edit is a child of the form, so it is destroyed with the form and needs no cleanup of
    // its own.
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, form, nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit);
    MessageBoxHook hook;
    hook.Answer(IDNO);
    zvrt_raise_native_exception("Abnormal return");
    zvrt_show_exception_box(edit, form, "Edit", "Exception (call)");
    zvrt_clear_exception();
    EXPECT_FALSE(IsWindow(form));
}
