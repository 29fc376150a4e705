// Writes the call log and the misuse reports of the stand-in library.
#include "CallLog.h"

#include <windows.h>

#include <cstdio>
#include <mutex>

namespace hv30 {
namespace {

std::mutex logMutex;
bool pathHeld = false;
std::string heldPath;

std::string PathFromEnvironment() {
    char path[MAX_PATH] = "";
    const DWORD length = GetEnvironmentVariableA("HV30_LOG", path, sizeof path);
    return length > 0 && length < sizeof path ? path : "";
}

// Outside a held universe the path is read on each call, so that a test can start a new log
// without reloading the library.
std::string LogPath() {
    std::lock_guard<std::mutex> lock(logMutex);
    return pathHeld ? heldPath : PathFromEnvironment();
}

void Append(const std::string& line) {
    const std::string path = LogPath();
    if (path.empty())
        return;
    std::lock_guard<std::mutex> lock(logMutex);
    if (FILE* log = std::fopen(path.c_str(), "ab")) {
        std::fprintf(log, "%s\n", line.c_str());
        std::fclose(log);
    }
}

} // namespace

void HoldLogPath() {
    std::lock_guard<std::mutex> lock(logMutex);
    heldPath = PathFromEnvironment();
    pathHeld = true;
}

void ReleaseLogPath() {
    std::lock_guard<std::mutex> lock(logMutex);
    pathHeld = false;
    heldPath.clear();
}

bool Logging() {
    return !LogPath().empty();
}

std::string LogArgument(const void* handle) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", handle);
    return text;
}

void LogCall(const char* name, const std::string& arguments) {
    Append(std::string(name) + "(" + arguments + ")");
}

void LogMisuse(const char* name, const std::string& what) {
    const std::string line = std::string("misuse: ") + name + ": " + what;
    std::fprintf(stderr, "hv30 %s\n", line.c_str());
    Append(line);
}

} // namespace hv30
