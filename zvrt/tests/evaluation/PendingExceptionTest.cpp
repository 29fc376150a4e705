/*
 * Exercises the slot that holds one pending exception for each thread, and the guard that fills it
 * from whatever a callable throws. The slot owns what it is given: setting another exception or
 * clearing deletes the one before. The tests therefore hand over exceptions made with new and
 * never delete them.
 */
#include "PendingException.h"

#include "CZVException.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <thread>

namespace {

// Tells when it has been deleted.
class WatchedException : public CDescriptionException {
public:
    WatchedException(bool* deleted) : CDescriptionException("watched"), deleted_(deleted) {}
    // Writes through the pointer given, so the flag has to outlive the exception.
    ~WatchedException() override { *deleted_ = true; }

private:
    bool* deleted_;
};

struct PendingException : ::testing::Test {
    // The slot outlives a test, so without this an exception left behind would show up in the next
    // test on the same thread.
    ~PendingException() override { zvrt_clear_exception(); }
};

} // namespace

TEST_F(PendingException, ClearingWithNothingPendingIsHarmless) {
    EXPECT_FALSE(zvrt_exception_pending());
    EXPECT_EQ(nullptr, zvrt_pending_exception_text());
    zvrt_clear_exception();
    zvrt_clear_exception();
    EXPECT_FALSE(zvrt_exception_pending());
}

TEST_F(PendingException, ANewPendingExceptionDeletesTheOneBefore) {
    bool deleted = false;
    zvrt_set_pending_exception(new WatchedException(&deleted));
    EXPECT_STREQ("watched", zvrt_pending_exception_text());
    zvrt_raise_native_exception("Abnormal return");
    // The flag is already set before anything is cleared: the replacement itself deletes the old
    // exception.
    EXPECT_TRUE(deleted);
    EXPECT_STREQ("Abnormal return", zvrt_pending_exception_text());
    zvrt_clear_exception();
    EXPECT_FALSE(zvrt_exception_pending());
}

TEST_F(PendingException, OnlyFailedRoutinesAndNativeCallExceptionsAreCallFailures) {
    struct Case {
        const char* what;
        // Makes a fresh exception when the case runs, because the slot takes over each one it is
        // given.
        std::function<CZVException*()> make;
        bool callFailure;
    } cases[] = {
        {"description", [] { return new CDescriptionException("x"); }, false},
        {"class", [] { return new CClassException("class not found ", "ACCOUNT"); }, false},
        {"feature", [] { return new CFeatureException("field not found", "ACCOUNT", "balance"); }, false},
        {"routine call", [] { return new CRoutineCallException("ACCOUNT", "deposit"); }, true},
        {"native call", [] { return new CNativeCallException("Abnormal return"); }, true},
    };
    EXPECT_FALSE(zvrt_call_failure_pending());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zvrt_set_pending_exception(c.make());
        EXPECT_EQ(c.callFailure, zvrt_call_failure_pending());
    }
}

TEST_F(PendingException, IsSeenOnlyByItsOwnThread) {
    bool pendingThere = false;
    std::thread other([&] {
        zvrt_raise_native_exception("elsewhere");
        pendingThere = zvrt_exception_pending();
        // The fixture clears only the slot of the thread it runs on, so this thread has to empty
        // its own before it ends.
        zvrt_clear_exception();
    });
    zvrt_raise_native_exception("here");
    // The join comes before pendingThere is read, since the flag is a plain bool written by the
    // other thread.
    other.join();
    EXPECT_TRUE(pendingThere);
    EXPECT_STREQ("here", zvrt_pending_exception_text());
}

TEST_F(PendingException, TheGuardKeepsWhatWasThrownAndAnswersItsFailureResult) {
    // Given without a class name, the feature appears in the text behind a bare dot, as
    // ".balance".
    CZVException* thrown = new CFeatureException("field not found ", "balance");
    EXPECT_EQ(-1, zvrt_guarded("zvrt_get_integer", -1, [&]() -> int { throw thrown; }));
    EXPECT_STREQ("field not found \n.balance", zvrt_pending_exception_text());

    // Even a thrown type unrelated to the exception classes is stopped at the guard. Its content
    // is lost, and the name passed as first argument goes into the text.
    EXPECT_EQ(0.0, zvrt_guarded("zvrt_set_double", 0.0, []() -> double { throw std::string("not ours"); }));
    EXPECT_STREQ("Unknown exception in function \"zvrt_set_double\"", zvrt_pending_exception_text());

    // A call that succeeds leaves the pending exception as it was.
    EXPECT_EQ(5, zvrt_guarded("zvrt_get_integer", 0, [] { return 5; }));
    EXPECT_STREQ("Unknown exception in function \"zvrt_set_double\"", zvrt_pending_exception_text());
}
