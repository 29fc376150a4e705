// A lock held by one process at a time. Every test runs as a process of its own, side by side
// with the other tests of its fixture; tests that change one registry value or key take its lock
// for their whole length, so that one test's clean-up never removes what another is reading.
#pragma once

#include <windows.h>

#include <string>

namespace zvtest {

class CrossProcessLock {
public:
    explicit CrossProcessLock(const std::string& name);
    ~CrossProcessLock();
    CrossProcessLock(const CrossProcessLock&) = delete;
    CrossProcessLock& operator=(const CrossProcessLock&) = delete;

    // False when the lock could not be had within a minute.
    bool Held() const { return held_; }

private:
    HANDLE mutex_ = nullptr;
    bool held_ = false;
};

} // namespace zvtest
