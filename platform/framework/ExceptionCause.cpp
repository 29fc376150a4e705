#include "ExceptionCause.h"

namespace {
ExceptionCauseFunction g_cause = nullptr;
} // namespace

void AfxSetExceptionCause(ExceptionCauseFunction cause) {
    g_cause = cause;
}

// The application's function runs inside a handler of its own, so a failure there still ends in
// a text.
std::string AfxCurrentExceptionCause() {
    if (!g_cause)
        return "unknown exception";
    try {
        return g_cause();
    } catch (...) {
        return "unknown exception";
    }
}
