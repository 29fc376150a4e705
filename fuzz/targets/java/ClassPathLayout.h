// The input of the class-path target: files, each a name length byte, the name as indexes into
// the characters of file names, and a two-byte little-endian length with the file's bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline const char kClassPathNameCharacters[] = "abcABC019._-$/";

// One file of the input; the name must use only those characters.
inline void class_path_record(std::vector<std::uint8_t>& input, const std::string& name,
                              const std::vector<std::uint8_t>& bytes) {
    input.push_back(static_cast<std::uint8_t>(name.size()));
    for (char c : name)
        input.push_back(
            static_cast<std::uint8_t>(std::strchr(kClassPathNameCharacters, c) - kClassPathNameCharacters));
    input.push_back(static_cast<std::uint8_t>(bytes.size() & 0xFF));
    input.push_back(static_cast<std::uint8_t>(bytes.size() >> 8));
    input.insert(input.end(), bytes.begin(), bytes.end());
}
