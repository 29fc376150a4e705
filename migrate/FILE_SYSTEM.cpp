// One object for the whole process, made on first use.
#include "FILE_SYSTEM.h"

#include "LISTS.h"

#include <windows.h>

FILE_SYSTEM& FILE_SYSTEM::fs() {
    static FILE_SYSTEM service;
    return service;
}

void FILE_SYSTEM::delete_file(const std::string& name) {
    if (!DeleteFileA(name.c_str()))
        throw FAILURE("cannot delete '" + name + "'");
}

bool FILE_SYSTEM::file_exists(const std::string& name) const {
    DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FILE_SYSTEM::folder_of(const std::string& path) {
    size_t delimiter = path.find_last_of("\\/:");
    return delimiter == std::string::npos ? "" : path.substr(0, delimiter + 1);
}

std::string FILE_SYSTEM::temporary_beside(const std::string& target) {
    std::string folder = folder_of(target);
    char name[MAX_PATH];
    if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "zvm", 0, name))
        throw FAILURE("cannot make a temporary file beside '" + target + "'");
    return name;
}

// Windows refuses to replace a read-only file; Wine's MoveFileExA replaces it and leaves it
// writable, so the attribute is checked here.
bool FILE_SYSTEM::is_read_only(const std::string& name) {
    DWORD attributes = GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void FILE_SYSTEM::put_in_place(const std::string& temporary, const std::string& target) {
    if (!is_read_only(target) &&
        MoveFileExA(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
    DeleteFileA(temporary.c_str());
    throw FAILURE("cannot replace '" + target + "'");
}
