// Text files are read whole, in binary mode: a byte 0x1A inside a value ends nothing, and lines
// of any length stay whole.
#pragma once

#include <cstddef>
#include <string>

// The bytes of the file at path. A file that cannot be opened raises the system error code as a
// plain unsigned number; a failing read raises file_exception code 1.
std::string read_whole_file(const char* path);

// A file open for reading front to back, with read_whole_file's errors. It stays open, shared for
// reading only, so no other program writes it meanwhile.
class read_only_file {
public:
    explicit read_only_file(const char* path);
    ~read_only_file();
    read_only_file(const read_only_file&) = delete;
    read_only_file& operator=(const read_only_file&) = delete;

    // Reads up to count bytes into into; 0 once the file has ended.
    std::size_t read_some(char* into, std::size_t count);

private:
    void* handle;
};
