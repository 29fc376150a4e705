// The pending exception of each thread: how a failure inside a call into the program reaches the
// widget that asked, and the guard that turns every exception of a guarded routine into it.
#pragma once

class CZVException;

bool zvrt_exception_pending();
// The pending exception's description, valid until it is deleted or asked again; null when none.
const char* zvrt_pending_exception_text();
void zvrt_clear_exception();
void zvrt_raise_native_exception(const char* text);
// True when the pending exception is a failed routine of the program or a native-call exception.
bool zvrt_call_failure_pending();

// Makes the exception the pending one (taking it over), deleting the one before.
void zvrt_set_pending_exception(CZVException* exception);
// Makes "Unknown exception in function "<routine>"" the pending one.
void zvrt_set_unknown_exception(const char* routine);

// Runs the body of a guarded routine: an exception of the run time becomes the pending one, any
// other exception the unknown-exception text naming the routine; the routine then answers failure.
// Nothing leaves the guard.
template <class Body> void zvrt_guarded(const char* routine, Body&& body) noexcept {
    try {
        body();
    } catch (CZVException* exception) {
        zvrt_set_pending_exception(exception);
    } catch (...) {
        zvrt_set_unknown_exception(routine);
    }
}

template <class Result, class Body>
Result zvrt_guarded(const char* routine, Result failure, Body&& body) noexcept {
    try {
        return body();
    } catch (CZVException* exception) {
        zvrt_set_pending_exception(exception);
    } catch (...) {
        zvrt_set_unknown_exception(routine);
    }
    return failure;
}
