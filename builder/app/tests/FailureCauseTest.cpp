// The cause a person reads when a command of the builder ends with an exception of the builder's
// own kinds, in place of an exception of no known kind.
#include "FailureCause.h"

#include "CZVException.h"
#include "Exceptions.h"
#include "zvfileio/exceptions/file_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Runs a table of throwing functions and compares the text FailureCause gives for each. CauseOf
// calls the function and asks FailureCause inside the catch-all handler. FailureCause takes no
// argument, so it can learn of the exception only while that handler is active.
std::string CauseOf(const std::function<void()>& raise) {
    try {
        raise();
    } catch (...) {
        return FailureCause();
    }
    // No case expects this text, so a function that returns without throwing fails its comparison.
    return "nothing thrown";
}

} // namespace

TEST(FailureCause, NamesTheCauseOfEveryKindTheBuilderThrows) {
    // One case throws this object as a bare pointer while the unique_ptr keeps owning it, so
    // handling the exception must not delete it.
    std::unique_ptr<CZVException> check(new CZVException(0, "Class\n\"X\"\nnot found."));
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string cause;
    };
    const Case cases[] = {
        {"a class file on no class-path element",
         [] { throw ClassNotFoundException("shop/model/Gone.class"); },
         "A class was not found. No element of the class path holds shop/model/Gone.class."},
        {"a class the machine refused",
         [] {
             // A reason after the file's name and a colon selects the other sentence: "did not
             // load" plus the reason, instead of "No element of the class path holds".
             throw ClassNotFoundException("shop/Size.class: java.lang.NoClassDefFoundError: java/lang/Enum");
         },
         "A class was not found. The Java machine did not load shop/Size.class: "
         "java.lang.NoClassDefFoundError: java/lang/Enum"},
        {"an array index of the repository", [] { throw ArrayOutOfBoundsException("7"); },
         "ArrayOutOfBoundsException: 7"},
        {"a check of the designer", [&check] { throw check.get(); }, "Class\n\"X\"\nnot found."},
        {"a list index of the repository", [] { throw 0; },
         "A list of the class repository was asked for an element it does not have."},
        {"a stream the store cannot write", [] { throw new file_exception(file_exception::WriteFailed, 0); },
         "The file could not be written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cause, CauseOf(c.raise));
    }
}
