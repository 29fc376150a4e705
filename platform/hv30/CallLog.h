// The stand-in's call log. With the environment variable HV30_LOG naming a file, every call is
// appended to it as one line, "name(arguments)", so a test can check the order of calls. Misuse
// (a call outside an open universe or project, an unknown id) is always written to standard error
// and, with a log, to the log as a line starting with "misuse:".
// While a universe is open the log's path is the one the environment named when it was opened:
// a project's load makes thousands of calls, and reading the environment on each was most of the
// load's time.
#pragma once

#include <string>

namespace hv30 {

void HoldLogPath();
void ReleaseLogPath();
bool Logging();

void LogCall(const char* name, const std::string& arguments);
void LogMisuse(const char* name, const std::string& what);

// The argument list of a call as it appears in the log: numbers as they are, texts quoted.
inline std::string LogArgument(int value) {
    return std::to_string(value);
}
inline std::string LogArgument(const char* text) {
    return text ? "\"" + std::string(text) + "\"" : "null";
}
std::string LogArgument(const void* handle);

inline std::string LogArguments() {
    return "";
}
template <class First, class... Rest> std::string LogArguments(First first, Rest... rest) {
    std::string text = LogArgument(first);
    ((text += "," + LogArgument(rest)), ...);
    return text;
}

} // namespace hv30
