// State of the loaded library, shared by all targets: the default client window, the exit code of
// the last terminated target, the last-value registers, the stop-exception table and the result
// buffers of the exports that return texts.
#pragma once

#include "dbg_stop_table.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

struct dbg_library {
    static dbg_library& get();

    std::atomic<HWND> default_window{nullptr};
    std::atomic<std::uint32_t> last_exit_code{0};
    std::atomic<std::uint8_t> last_boolean{0};
    std::atomic<std::uint8_t> last_character{0};
    std::atomic<std::int32_t> last_integer{0};
    std::atomic<double> last_real{0};
    std::atomic<double> last_double{0};
    std::atomic<std::uint64_t> last_pointer{0};
    std::optional<std::string> last_string{std::string()};
    dbg_stop_table stop_table;

    // One buffer per family of exports; each call replaces its family's text.
    std::string file_name_buffer;
    std::string routine_name_buffer;
    std::string class_name_buffer;
    std::string attribute_name_buffer;
    std::string argument_name_buffer;
    std::string string_buffer;
    std::string exception_name_buffer;
};
