// Patches the version word in place: the first one in a binary file follows the header, in a
// text file it is the number of "Project type".
#include "OldResourceFiles.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace zvtest {

namespace {

// Swaps the word that carries version 30 for one with the version asked for, without parsing the
// rest of the file. SetResourceVersion tries each project type as little-endian bytes and then as
// a decimal line, and writes back after the first match. A file with neither fails the test and is
// not written.
const int ProjectTypes[] = {0xEFFE, 0xCAFE};
constexpr int CurrentVersion = 30;

// The type fills the upper half, the version the lower: 0xEFFE with version 29 gives 0xEFFE001D.
std::uint32_t Word(int type, int version) {
    return (static_cast<std::uint32_t>(type) << 16) + static_cast<std::uint32_t>(version);
}

std::vector<unsigned char> LittleEndian(std::uint32_t word) {
    return {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
            static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
}

bool Replace(std::vector<unsigned char>& bytes, const std::vector<unsigned char>& from,
             const std::vector<unsigned char>& to) {
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    if (at == bytes.end())
        return false;
    // Erase and insert rather than overwrite, because decimal texts may differ in length.
    at = bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(at, to.begin(), to.end());
    return true;
}

// Printed as a signed number: 0xEFFE001E becomes "Project type = -268566498".
std::vector<unsigned char> Decimal(std::uint32_t word) {
    const std::string text = "Project type = " + std::to_string(static_cast<std::int32_t>(word));
    return {text.begin(), text.end()};
}

} // namespace

void SetResourceVersion(const std::string& path, int version) {
    std::vector<unsigned char> bytes = ReadBytes(path);
    for (int type : ProjectTypes) {
        if (Replace(bytes, LittleEndian(Word(type, CurrentVersion)), LittleEndian(Word(type, version))) ||
            Replace(bytes, Decimal(Word(type, CurrentVersion)), Decimal(Word(type, version)))) {
            WriteBytes(path, bytes);
            return;
        }
    }
    ADD_FAILURE() << "no version word in " << path;
}

} // namespace zvtest
