// The directory search over FindFirstFileW/FindNextFileW: matches first, then each subdirectory.
#include "FIND_FILES.h"

#include "FILE_NAME.h"
#include "LONG_PATH.h"

#include <algorithm>

bool FIND_FILE_DATAA::is_real_directory() const {
    return is_directory() && !name.empty() && name != "." && name != "..";
}

void FIND_FILES::make(const std::string& path, bool recursive_find, bool include_directories,
                      bool file_access, bool name_with_directory_) {
    file_name = path;
    is_recursive_find = recursive_find;
    is_include_directories = include_directories;
    is_file_access = file_access;
    name_with_directory = name_with_directory_;
}

void FIND_FILE_DATAA::take(const WIN32_FIND_DATAW& found) {
    data.dwFileAttributes = found.dwFileAttributes;
    name = LONG_PATH::narrow(found.cFileName);
    size_t length = std::min(name.size(), sizeof data.cFileName - 1);
    name.copy(data.cFileName, length);
    data.cFileName[length] = '\0';
}

template <class TAKE> void FIND_FILES::for_each_entry(const std::string& pattern, TAKE take) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(LONG_PATH::of(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FIND_FILE_DATAA entry;
    do {
        entry.take(found);
        take(entry);
    } while (FindNextFileW(search, &found));
    if (!FindClose(search))
        throw FAILURE("WinAPI 'FindClose' failed");
}

string_list FIND_FILES::find_files(const std::string& path) {
    FILE_NAME parts;
    parts.make(path);
    std::string prefix = parts.drive().value_or("") + parts.directory().value_or("");
    string_list result;
    for_each_entry(path, [&](const FIND_FILE_DATAA& entry) {
        if (entry.is_directory() && !(is_include_directories && entry.is_real_directory()))
            return;
        result.push_back((name_with_directory ? prefix : "") + entry.name);
    });
    if (!is_recursive_find)
        return result;
    string_list sub_paths;
    std::string mask = parts.filename().value_or("") + parts.extension().value_or("");
    for_each_entry(prefix + "*.*", [&](const FIND_FILE_DATAA& entry) {
        if (entry.is_real_directory())
            sub_paths.push_back(prefix + entry.name + "\\" + mask);
    });
    for (const std::string& sub_path : sub_paths) {
        string_list found = find_files(sub_path);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}
