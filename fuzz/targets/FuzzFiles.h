// The files a target lays its input out in, for the readers that open files by name: one scratch
// folder of the process, in memory where the host has a memory file system, emptied per input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The folder, made on the first call and emptied on every call.
const std::string& fuzz_fresh_folder();

// Writes the bytes to the path, its folders made first; false when a file stands in the way.
bool fuzz_try_write_file(const std::string& path, const void* data, std::size_t size);
// The same, aborting when the host cannot.
void fuzz_write_file(const std::string& path, const void* data, std::size_t size);

// The whole file; aborts when it cannot be read.
std::vector<std::uint8_t> fuzz_read_file(const std::string& path);
