// Owns one Win32 handle and closes it; the engine's events, process and thread handles.
#pragma once

#include <windows.h>

// Holds at most one handle, passed on by move and closed on destruction or reset. Both null and
// INVALID_HANDLE_VALUE count as empty, since Win32 calls report failure with either, and neither
// is closed. Move assignment empties the source before it resets the target, so moving a handle
// onto itself leaves it open.
class dbg_handle {
public:
    dbg_handle() = default;
    explicit dbg_handle(HANDLE handle) : handle_(handle) {}
    dbg_handle(const dbg_handle&) = delete;
    dbg_handle& operator=(const dbg_handle&) = delete;
    dbg_handle(dbg_handle&& other) noexcept : handle_(other.release()) {}
    dbg_handle& operator=(dbg_handle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~dbg_handle() { reset(); }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE release() {
        HANDLE handle = handle_;
        handle_ = nullptr;
        return handle;
    }
    void reset(HANDLE handle = nullptr) {
        if (*this)
            CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_ = nullptr;
};
