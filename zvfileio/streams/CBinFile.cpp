// CBinFile over the system's file functions.
#include "CBinFile.h"

#include "zvfileio/exceptions/file_exception.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

int LastError() {
    return static_cast<int>(GetLastError());
}

} // namespace

CBinFile::CBinFile(const char* path, int for_reading) : owns_handle(true) {
    handle = CreateFileA(path, for_reading ? GENERIC_READ : GENERIC_WRITE, 0, nullptr,
                         for_reading ? OPEN_EXISTING : CREATE_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw static_cast<unsigned>(GetLastError());
}

CBinFile::CBinFile(void* handle) : handle(handle), owns_handle(false) {}

CBinFile::~CBinFile() {
    try {
        Flush();
    } catch (file_exception* e) {
        delete e; // the owner that cares calls Flush itself
    }
    if (owns_handle)
        CloseHandle(handle);
}

void CBinFile::Read(void* out, std::size_t count) {
    char* target = static_cast<char*>(out);
    while (count > 0) {
        if (read_pos == pending.size())
            Refill();
        std::size_t step = std::min(count, pending.size() - read_pos);
        std::memcpy(target, pending.data() + read_pos, step);
        read_pos += step;
        target += step;
        count -= step;
    }
}

void CBinFile::Refill() {
    pending.resize(kBufferSize);
    DWORD got = 0;
    BOOL ok = ReadFile(handle, pending.data(), static_cast<DWORD>(pending.size()), &got, nullptr);
    pending.resize(ok ? got : 0);
    read_pos = 0;
    if (!ok)
        throw new file_exception(file_exception::ReadFailed, LastError());
    if (got == 0)
        throw new file_exception(file_exception::PastTheEnd, LastError());
}

// A block as large as the buffer (a whole text file) goes out as it is, not copied through it.
void CBinFile::Write(const void* data, std::size_t count) {
    const char* bytes = static_cast<const char*>(data);
    writing = true;
    if (count >= kBufferSize) {
        Flush();
        WriteOut(bytes, count);
        return;
    }
    pending.insert(pending.end(), bytes, bytes + count);
    if (pending.size() >= kBufferSize)
        Flush();
}

void CBinFile::Flush() {
    if (!writing || pending.empty())
        return;
    // What failed to go out is dropped all the same: the owner reports the failed save.
    try {
        WriteOut(pending.data(), pending.size());
    } catch (...) {
        pending.clear();
        throw;
    }
    pending.clear();
}

void CBinFile::WriteOut(const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD step = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes, step, &written, nullptr))
            throw new file_exception(file_exception::WriteFailed, LastError());
        // Wine writes what fits on a full disk and reports the write done, with the error code of
        // some earlier call still set: a short write is the full disk that Windows would report.
        if (written != step)
            throw new file_exception(file_exception::WriteFailed, ERROR_DISK_FULL);
        bytes += step;
        count -= step;
    }
}

void CBinFile::EndHere() {
    Flush();
    if (!SetEndOfFile(handle))
        throw new file_exception(file_exception::WriteFailed, LastError());
}

void CBinFile::Seek(std::size_t position) {
    Flush();
    pending.clear();
    read_pos = 0;
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(position);
    if (!SetFilePointerEx(handle, to, nullptr, FILE_BEGIN))
        throw new file_exception(file_exception::ReadFailed, LastError());
}

int CBinFile::IsEOF() {
    if (read_pos < pending.size())
        return 0;
    LARGE_INTEGER here{}, size{};
    LARGE_INTEGER none{};
    if (!SetFilePointerEx(handle, none, &here, FILE_CURRENT) || !GetFileSizeEx(handle, &size))
        return 1;
    return here.QuadPart >= size.QuadPart;
}
