// Resource files of older versions for the tests: the store writes only the current version, so
// a file it wrote gets an older version word afterwards.
#pragma once

#include <string>

namespace zvtest {

// Rewrites the version word of a binary or text file that the store wrote.
void SetResourceVersion(const std::string& path, int version);

} // namespace zvtest
