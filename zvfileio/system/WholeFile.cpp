// read_whole_file and whole_file over the Win32 file functions.
#include "WholeFile.h"

#include "zvfileio/exceptions/file_exception.h"

#include <windows.h>

#include <algorithm>
#include <utility>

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
    HANDLE release() { return std::exchange(handle, INVALID_HANDLE_VALUE); }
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

void* MapWhole(HANDLE file, std::size_t size) {
    if (size == 0)
        return nullptr; // an empty file cannot be mapped
    HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping)
        return nullptr;
    void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    CloseHandle(mapping); // the view keeps the mapping
    return view;
}

} // namespace

std::string read_whole_file(const char* path) {
    FileHandle file(OpenForReading(path));
    return ReadAll(file.handle, SizeOf(file.handle));
}

whole_file::whole_file(const char* path) {
    FileHandle file(OpenForReading(path));
    std::size_t size = SizeOf(file.handle);
    view = MapWhole(file.handle, size);
    if (view) {
        begin = static_cast<const char*>(view);
        length = size;
    } else {
        bytes = ReadAll(file.handle, size);
        begin = bytes.data();
        length = bytes.size();
    }
    handle = file.release();
}

whole_file::~whole_file() {
    if (view)
        UnmapViewOfFile(view);
    CloseHandle(handle);
}
