// What the inspection exports share: the test that the program is stopped, the turning of every
// failure inside into the export's failure value, and the library buffers the texts go into.
#pragma once

#include "dbg_errors.h"
#include "dbg_target.h"

#include <cstdint>
#include <new>
#include <string>

// The thread context and memory of a running program are the debugger thread's, and a program
// that has exited has neither: only a program held at its start or at a stop is inspected.
inline bool stopped(const dbg_target* target) {
    if (target == nullptr)
        return false;
    int status = target->status();
    return status == dbg_stopped || status == dbg_exception || status == dbg_started;
}

inline bool running(const dbg_target* target) {
    return target != nullptr && (target->status() == dbg_running || target->status() == dbg_passed_on);
}

template <typename F, typename R> R guarded(F inspect, R failure) {
    try {
        return inspect();
    } catch (const dbg_proc_acc_error&) {
        return failure;
    } catch (const std::bad_alloc&) {
        return failure;
    }
}

// A double or other 8-byte value that the front end passes as two 32-bit words.
inline std::uint64_t join_words(std::uint32_t low, std::uint32_t high) {
    return (std::uint64_t(high) << 32) | low;
}

inline const char* keep(std::string& buffer, const std::string& text) {
    buffer = text;
    return buffer.c_str();
}
