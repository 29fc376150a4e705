// file_window: the bytes of a file read front to back through a window of memory, for a reader
// that passes over the file once. Every page of a mapped file or of fresh memory costs a fault of
// its own, which under the systems this store runs on costs more than copying the page, so a file
// is read a piece at a time into the same few pages, and those are kept for the next file read.
#pragma once

#include "WholeFile.h"

#include <cstddef>

class file_window {
public:
    // Opens the file at path, with read_only_file's errors; nothing is read yet.
    explicit file_window(const char* path);
    ~file_window();
    file_window(const file_window&) = delete;
    file_window& operator=(const file_window&) = delete;

    // The bytes read and kept: from the first byte kept to the last byte read.
    const char* begin() const { return room; }
    const char* end() const { return room + held; }
    // Lets go of the bytes before kept (a position in the window, or its end) and reads on until
    // at least wanted bytes stand from there, or the file ends. The bytes kept move to begin().
    // False when the file ended first: the window then holds the whole rest of it.
    bool keep_from(const char* kept, std::size_t wanted);

private:
    void grow(std::size_t wanted);

    read_only_file file;
    char* room;
    std::size_t capacity;
    std::size_t held = 0;
    bool ended = false;
};
