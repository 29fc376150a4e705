// The window grows only as bytes arrive, so a length that a broken file claims and cannot hold
// fails at the file's end before much memory is taken.
#include "FileWindow.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kWindowSize = 256 * 1024;

// The window of the last file read, for the next one. The store is used by one thread at a time.
char* spare_room = nullptr;

} // namespace

file_window::file_window(const char* path) : file(path), capacity(kWindowSize) {
    room = spare_room ? spare_room : new char[kWindowSize];
    spare_room = nullptr;
}

file_window::~file_window() {
    if (capacity == kWindowSize && !spare_room)
        spare_room = room;
    else
        delete[] room;
}

bool file_window::keep_from(const char* kept, std::size_t wanted) {
    std::size_t kept_count = static_cast<std::size_t>(end() - kept);
    std::memmove(room, kept, kept_count);
    held = kept_count;
    while (held < wanted && !ended) {
        if (held == capacity)
            grow(held + 1);
        std::size_t got = file.read_some(room + held, capacity - held);
        ended = got == 0;
        held += got;
    }
    return held >= wanted;
}

void file_window::grow(std::size_t wanted) {
    std::size_t larger = std::max(wanted, capacity * 2);
    char* bigger = new char[larger];
    std::memcpy(bigger, room, held);
    delete[] room;
    room = bigger;
    capacity = larger;
}
