// The per-thread pending exception.
#include "PendingException.h"

#include "CZVException.h"

#include <memory>
#include <string>

namespace {
// Each thread owns at most one failure here, null until something fails or after a clear, so a
// failure on one thread is never seen by another.
thread_local std::unique_ptr<CZVException> pending;
}

bool zvrt_exception_pending() {
    return pending != nullptr;
}

const char* zvrt_pending_exception_text() {
    return pending ? pending->GetDescription() : nullptr;
}

void zvrt_clear_exception() {
    pending.reset();
}

void zvrt_set_pending_exception(CZVException* exception) {
    // Storing the exception that is already pending must change nothing: reset would delete the
    // very object it had just stored and leave a dangling pointer.
    if (exception != pending.get())
        pending.reset(exception);
}

void zvrt_raise_native_exception(const char* text) {
    pending.reset();
    pending.reset(new CNativeCallException(text));
}

void zvrt_set_unknown_exception(const char* routine) {
    // A null routine name gives a pair of empty quotes, since a std::string cannot be built from
    // null.
    std::string name = std::string("\"") + (routine ? routine : "") + "\"";
    pending.reset();
    pending.reset(new CDescriptionException("Unknown exception in function ", name.c_str()));
}

bool zvrt_call_failure_pending() {
    // With nothing pending both casts are given null and yield null, so the answer is false.
    return dynamic_cast<CRoutineCallException*>(pending.get()) ||
           dynamic_cast<CNativeCallException*>(pending.get());
}
