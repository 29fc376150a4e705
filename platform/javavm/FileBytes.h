// Reads a whole file for the class path: a class file from a directory element.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace javavm {

// False when the file cannot be opened or read in full (or is larger than 1 GB).
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes);

} // namespace javavm
