// Text files are read whole, in binary mode: a byte 0x1A inside a value ends nothing, and lines
// of any length stay whole.
#pragma once

#include <string>

// The bytes of the file at path. A file that cannot be opened raises the system error code as a
// plain unsigned number; a failing read raises file_exception code 1.
std::string read_whole_file(const char* path);
