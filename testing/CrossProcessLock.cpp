#include "CrossProcessLock.h"

namespace zvtest {

CrossProcessLock::CrossProcessLock(const std::string& name)
    : mutex_(::CreateMutexA(nullptr, FALSE, ("Local\\zvtest-lock-" + name).c_str())) {
    if (!mutex_)
        return;
    // A test that died while it held the lock leaves it abandoned: the next one takes it over.
    const DWORD waited = ::WaitForSingleObject(mutex_, 60000);
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

CrossProcessLock::~CrossProcessLock() {
    if (held_)
        ::ReleaseMutex(mutex_);
    if (mutex_)
        ::CloseHandle(mutex_);
}

} // namespace zvtest
