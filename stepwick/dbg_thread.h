// One thread of the debugged program, in creation order; the first is the main thread.
#pragma once

#include "dbg_handle.h"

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

private:
    dbg_handle handle_;
    DWORD id_;
    bool resumed_ = true;
};
