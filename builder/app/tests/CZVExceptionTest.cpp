/*
 * Checks that the throw functions put their arguments into the message and set code 0, and that a
 * message too long for the buffer is cut and not refused. Each case is a captureless lambda, which
 * converts to the plain function pointer that the helper calls and catches from.
 */
#include "CZVException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string MessageOfThrow(void (*thrower)()) {
    try {
        thrower();
    } catch (CZVException* e) {
        // The exception arrives as a pointer that the catcher must free. The returned string is
        // copied from the message before owned deletes it.
        std::unique_ptr<CZVException> owned(e);
        EXPECT_EQ(0, e->GetCode());
        return e->GetMessage();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

TEST(CZVExceptionTest, ThrowFunctionsFormatTheirArgumentsWithCodeZero) {
    struct Case {
        void (*thrower)();
        const char* expected;
    } cases[] = {
        {[] { ThrowZVException("Literal has SubValue"); }, "Literal has SubValue"},
        {[] { ThrowZVException("Class\n\"%s\"\nnot found.", "CUSTOMER"); },
         "Class\n\"CUSTOMER\"\nnot found."},
        {[] { ThrowZVException("%s.%s", "A", "b"); }, "A.b"},
        {[] { ThrowZVException("%s-%s-%s", "x", "y", "z"); }, "x-y-z"},
        // A plain text is never read as a format.
        {[] { ThrowZVException("100%s sure"); }, "100%s sure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.expected, MessageOfThrow(c.thrower));
    }
}

TEST(CZVExceptionTest, ALongTextIsCutToTheMessageBuffer) {
    std::string name(3000, 'N');
    CZVException plain(0, name.c_str());
    CZVException formatted(0, "Class %s not found.", name.c_str());
    EXPECT_EQ(std::string(CZVException::MessageSize - 1, 'N'), plain.GetMessage());
    // The fixed words count towards the limit too, so the inserted name is cut earlier than in the
    // plain text.
    EXPECT_EQ(CZVException::MessageSize - 1, static_cast<int>(std::string(formatted.GetMessage()).size()));
    EXPECT_EQ(0u, std::string(formatted.GetMessage()).find("Class NNN"));
}

} // namespace
