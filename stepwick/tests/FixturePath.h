// Where the engine's tests find their fixtures: the debuggee variants and the line-table writer
// are built beside the test program.
#pragma once

#include <windows.h>

#include <string>

inline std::string fixture_path(const char* name) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string dir(path, length);
    return dir.substr(0, dir.find_last_of('\\') + 1) + name;
}
