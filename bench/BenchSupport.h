// What the benchmarks share: the size of a file, the process's peak memory, running this program
// again as a child (each measured side in a process of its own, so its peak is its own), the median
// of rounds, and the top-level window of the floors (plain programs making the same controls).
#pragma once
#include <string>
#include <vector>

namespace bench {

double FileMegabytes(const std::string& path);
double PeakMegabytes();
// Runs this program with the given arguments (already quoted) and waits: true when it exits 0.
bool RunSelf(const std::string& arguments);
std::string Quoted(const std::string& text);
double Median(std::vector<double> values);
// The window class of a floor's top-level window, registered once: the button face behind its
// controls, and the thread's message loop ends when the window is destroyed.
const char* FloorWindowClass();

} // namespace bench
