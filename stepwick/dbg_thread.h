// One thread of the debugged program, in creation order; the first is the main thread. It keeps
// where its last exception stop happened and the report of that stop.
#pragma once

#include "dbg_handle.h"

#include <cstdint>
#include <string>

// What the front end reads about the last exception stop; absent texts are empty.
struct dbg_exception_report {
    std::string text;
    std::string routine;
    std::string tag;
    std::uint64_t object = 0;
    std::int32_t code = 0;
};

class dbg_thread {
public:
    // Takes ownership of the handle.
    dbg_thread(HANDLE handle, DWORD id) : handle_(handle), id_(id) {}

    HANDLE handle() const { return handle_.get(); }
    DWORD id() const { return id_; }
    bool resumed() const { return resumed_; }
    // Suspending an already suspended thread, or resuming a running one, does nothing.
    void suspend();
    void resume();

    dbg_exception_report report;
    std::uint64_t exception_frame_word = 0; // the first frame of the call stack at an exception stop
    std::uint64_t exception_code_address = 0;
    bool raised_by_call = false; // the code address is the return address of the run time's raise call
    // The frame the engine sent into the run time's raise routine, until the next run command:
    // its code address is where the thread was stopped, no return address.
    std::uint64_t raised_from_word = 0;
    std::uint64_t raised_from_code = 0;

private:
    dbg_handle handle_;
    DWORD id_;
    bool resumed_ = true;
};
