// What the benchmarks share: the size of a file, the process's peak memory, and running this
// program again as a child (each measured side in a process of its own, so its peak is its own).
#pragma once
#include <string>

namespace bench {

double FileMegabytes(const std::string& path);
double PeakMegabytes();
// Runs this program with the given arguments (already quoted) and waits: true when it exits 0.
bool RunSelf(const std::string& arguments);
std::string Quoted(const std::string& text);

} // namespace bench
