// One object for the whole process, made on first use.
#include "FILE_SYSTEM.h"

#include "LISTS.h"
#include "LONG_PATH.h"

#include <windows.h>

// Carries out single file operations on names passed through LONG_PATH::of. To replace a file, the
// caller writes the new version under the name from temporary_beside, then put_in_place moves it
// over the target or discards it. Deleting and replacing raise FAILURE, while discard ignores the
// result of its call.
FILE_SYSTEM& FILE_SYSTEM::fs() {
    static FILE_SYSTEM service;
    return service;
}

void FILE_SYSTEM::delete_file(const std::string& name) {
    if (!DeleteFileW(LONG_PATH::of(name).c_str()))
        throw FAILURE("cannot delete '" + name + "'");
}

bool FILE_SYSTEM::file_exists(const std::string& name) const {
    DWORD attributes = GetFileAttributesW(LONG_PATH::of(name).c_str());
    // A folder of that name does not count as a file, and a name whose attributes cannot be read
    // counts as absent.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FILE_SYSTEM::folder_of(const std::string& path) {
    size_t delimiter = path.find_last_of("\\/:");
    return delimiter == std::string::npos ? "" : path.substr(0, delimiter + 1);
}

std::string FILE_SYSTEM::temporary_beside(const std::string& target) {
    return folder_of(target) + temporary_name;
}

void FILE_SYSTEM::discard(const std::string& temporary) {
    DeleteFileW(LONG_PATH::of(temporary).c_str());
}

// Windows refuses to replace a read-only file; Wine's MoveFileEx replaces it and leaves it
// writable, so the attribute is checked here.
bool FILE_SYSTEM::is_read_only(const std::string& name) {
    DWORD attributes = GetFileAttributesW(LONG_PATH::of(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void FILE_SYSTEM::put_in_place(const std::string& temporary, const std::string& target) {
    // Without MOVEFILE_COPY_ALLOWED the move works only within one volume, which is why the
    // temporary is written in the target's own folder.
    if (!is_read_only(target) && MoveFileExW(LONG_PATH::of(temporary).c_str(), LONG_PATH::of(target).c_str(),
                                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return;
    discard(temporary);
    throw FAILURE("cannot replace '" + target + "'");
}
