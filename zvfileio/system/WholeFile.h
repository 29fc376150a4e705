// Text files are read whole, in binary mode: a byte 0x1A inside a value ends nothing, and lines
// of any length stay whole.
#pragma once

#include <cstddef>
#include <string>

// The bytes of the file at path. A file that cannot be opened raises the system error code as a
// plain unsigned number; a failing read raises file_exception code 1.
std::string read_whole_file(const char* path);

// The bytes of the file at path for as long as the object lives, as read_whole_file gives them
// and with its errors. The file is mapped where the system can map it: a large file is then
// neither copied nor given fresh memory. The file stays open, shared for reading only, so no
// other program writes it meanwhile.
class whole_file {
public:
    explicit whole_file(const char* path);
    ~whole_file();
    whole_file(const whole_file&) = delete;
    whole_file& operator=(const whole_file&) = delete;

    const char* data() const { return begin; }
    std::size_t size() const { return length; }

private:
    void* handle;
    void* view = nullptr;
    std::string bytes; // when the file could not be mapped
    const char* begin = nullptr;
    std::size_t length = 0;
};
