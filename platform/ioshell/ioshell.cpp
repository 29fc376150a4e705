// The console output library: texts go to the log file named by IOSHELL_LOG.
#include "ioshell.h"

#include <windows.h>

#include <cstring>

namespace {
constexpr const char* kLogVariable = "IOSHELL_LOG";

// Has three outcomes the caller must tell apart: null when the variable is unset, empty or too
// long for the buffer, INVALID_HANDLE_VALUE when the log cannot be opened, else a handle the
// caller closes.
HANDLE open_console() {
    char path[MAX_PATH];
    DWORD length = GetEnvironmentVariableA(kLogVariable, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return nullptr;
    return CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool write_all(HANDLE out, const char* text) {
    DWORD length = static_cast<DWORD>(std::strlen(text)), written = 0;
    return WriteFile(out, text, length, &written, nullptr) && written == length;
}
} // namespace

extern "C" int _io_put_string(int, const char* text, int) {
    if (text == nullptr)
        return 0;
    HANDLE log = open_console();
    // A named log that fails to open is a failure; the text does not go to standard output
    // instead.
    if (log == INVALID_HANDLE_VALUE)
        return 0;
    if (log == nullptr) {
        // The standard output handle belongs to the process, so it is not closed here.
        HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        return out != nullptr && out != INVALID_HANDLE_VALUE && write_all(out, text) ? 1 : 0;
    }
    bool written = write_all(log, text);
    CloseHandle(log);
    return written ? 1 : 0;
}
