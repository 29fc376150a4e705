// Resource-file lookups.
#include "FileHelpers.h"

#include <windows.h>

#include <cstring>

// Looks up a resource file by name, in the executable or on disk, and judges whether the name has
// a path; null and empty names fail all three tests.
bool zvrt_module_has_file(const char* name) {
    return name && *name && FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), name) != nullptr;
}

bool zvrt_file_exists(const char* name) {
    if (!name || !*name)
        return false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(name, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

bool zvrt_has_path(const char* name) {
    if (!name || !*name)
        return false;
    // A lone leading backslash does not count, nor does a bare "c:".
    return (std::strlen(name) > 2 && name[1] == ':') || std::strchr(name + 1, '\\') != nullptr;
}
