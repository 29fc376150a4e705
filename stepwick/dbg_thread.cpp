// One thread of the debugged program.
#include "dbg_thread.h"

void dbg_thread::suspend() {
    if (resumed_ && SuspendThread(handle_.get()) != DWORD(-1))
        resumed_ = false;
}

void dbg_thread::resume() {
    if (!resumed_ && ResumeThread(handle_.get()) != DWORD(-1))
        resumed_ = true;
}
