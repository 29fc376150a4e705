// read_whole_file and read_only_file over the Win32 file functions.
#include "WholeFile.h"

#include "zvfileio/exceptions/file_exception.h"

#include <windows.h>

#include <algorithm>

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle(handle) {}
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE handle;
};

[[noreturn]] void RaiseReadFailed() {
    throw new file_exception(file_exception::ReadFailed, static_cast<int>(GetLastError()));
}

HANDLE OpenForReading(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw static_cast<unsigned>(GetLastError());
    return file;
}

std::size_t SizeOf(HANDLE file) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size))
        RaiseReadFailed();
    return static_cast<std::size_t>(std::max<LONGLONG>(size.QuadPart, 0));
}

// The size is a hint: a file that grows or shrinks meanwhile is read to its end. The end is
// probed with a small read, so a file that keeps its size is neither copied nor grown.
std::string ReadAll(HANDLE file, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    char probe[4096];
    for (;;) {
        bool full = done == bytes.size();
        char* into = full ? probe : &bytes[done];
        DWORD step =
            static_cast<DWORD>(full ? sizeof probe : std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(file, into, step, &got, nullptr))
            RaiseReadFailed();
        if (got == 0)
            break;
        if (full)
            bytes.append(probe, got);
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

} // namespace

std::string read_whole_file(const char* path) {
    FileHandle file(OpenForReading(path));
    return ReadAll(file.handle, SizeOf(file.handle));
}

read_only_file::read_only_file(const char* path) : handle(OpenForReading(path)) {}

read_only_file::~read_only_file() {
    CloseHandle(handle);
}

std::size_t read_only_file::read_some(char* into, std::size_t count) {
    DWORD got = 0;
    if (!ReadFile(handle, into, static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30)), &got, nullptr))
        RaiseReadFailed();
    return got;
}
