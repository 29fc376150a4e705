// Golden files beside the tests: the expected bytes of a file the store writes. With
// ZV_WRITE_GOLDEN=1 the test rewrites its golden file instead of comparing; a mismatch names the
// first differing line and byte offset.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace zvtest {

inline std::string GoldenPath(const std::string& name) {
    return std::string(ZV_GOLDEN_DIR) + "/" + name;
}

inline std::string FileText(const std::string& path) {
    // Binary mode keeps \r\n as it is on disk, so byte comparisons hold. A file that cannot be
    // opened gives an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline ::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual) {
    const std::string path = GoldenPath(name);
    const char* rewrite = std::getenv("ZV_WRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    // Opened here and not through FileText, which would make a missing golden file look like an
    // empty one.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return ::testing::AssertionFailure() << "no golden file " << path << " (run with ZV_WRITE_GOLDEN=1)";
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // The texts differ, so this stops at the first unequal byte or, when one text begins the
    // other, at the end of the shorter.
    std::size_t offset = 0;
    while (offset < expected.size() && offset < actual.size() && expected[offset] == actual[offset])
        ++offset;
    // Searching from the byte before the difference keeps a differing line end on the line it
    // closes. For "ab\ncd" against "ab\ncx" the offset is 4, the search from 3 finds the \n at 2,
    // and the line starts at 3. All bytes before the offset are equal, so this start serves both
    // texts.
    std::size_t line_start = expected.rfind('\n', offset == 0 ? 0 : offset - 1);
    line_start = line_start == std::string::npos || offset == 0 ? 0 : line_start + 1;
    auto line_at = [line_start](const std::string& text) {
        if (line_start >= text.size())
            return std::string("<end of file>");
        // When no line end follows, npos minus the start is still a huge count, and substr cuts it
        // to the end of the text.
        return text.substr(line_start, text.find_first_of("\r\n", line_start) - line_start);
    };
    std::size_t line = 1;
    for (std::size_t i = 0; i < line_start; ++i)
        line += expected[i] == '\n';
    return ::testing::AssertionFailure()
           << name << " differs at byte " << offset << ", line " << line
           << "\n  expected: " << line_at(expected) << "\n  actual:   " << line_at(actual);
}

} // namespace zvtest
