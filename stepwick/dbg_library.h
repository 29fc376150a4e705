// State of the loaded library, shared by all targets: the default client window, the exit code of
// the last terminated target and the last-value registers.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

struct dbg_library {
    static dbg_library& get();

    std::atomic<HWND> default_window{nullptr};
    std::atomic<std::uint32_t> last_exit_code{0};
    std::atomic<std::uint8_t> last_boolean{0};
    std::atomic<std::int32_t> last_integer{0};
};
