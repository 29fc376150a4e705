// Reading past the end raises before anything moves, so a failed read leaves the position.
#include "CResourceFile.h"

#include "zvfileio/exceptions/file_exception.h"

#include <cstring>

CResourceFile::CResourceFile(const void* data, std::size_t size)
    : current(static_cast<const char*>(data)), start(static_cast<const char*>(data)), size(size) {}

void CResourceFile::Read(void* out, std::size_t count) {
    // take raises before it returns, so out is untouched when too few bytes are left.
    std::memcpy(out, take(count), count);
}

bool CResourceFile::show_more(std::size_t) {
    return false;
}

void CResourceFile::go_on_over(const char* data, std::size_t new_size) {
    // Both pointers move together, so later positions count from the first byte of the new memory.
    start = current = data;
    size = new_size;
}

void CResourceFile::past_the_end() {
    throw new file_exception(file_exception::PastTheEnd, 0);
}

void CResourceFile::Write(const void*, std::size_t) {}

void CResourceFile::Seek(std::size_t position) {
    // The end itself is refused: with 10 bytes 9 is the last position, and an empty stream takes
    // none.
    if (position >= size)
        throw new file_exception(file_exception::PastTheEnd, 0);
    current = start + position;
}

int CResourceFile::IsEOF() {
    return current >= start + size;
}
