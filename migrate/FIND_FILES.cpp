// The directory search over FindFirstFileW/FindNextFileW: matches first, then each subdirectory.
#include "FIND_FILES.h"

#include "FILE_NAME.h"
#include "LONG_PATH.h"

#include <algorithm>

// Lists the entries that match a path, then repeats the search in the folders below. find_files
// sets the root of the walk and hands over to find_below, which searches each folder with the
// caller's mask for results and, when recursive, again for subfolders. The walked record is shared
// by all levels of the recursion, so that enters can pass over a folder already seen.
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
    // One byte is kept for the terminator. A longer UTF-8 name is cut here, perhaps inside a
    // character, but stays whole in name.
    size_t length = std::min(name.size(), sizeof data.cFileName - 1);
    name.copy(data.cFileName, length);
    data.cFileName[length] = '\0';
}

template <class TAKE> void FIND_FILES::for_each_entry(const std::string& pattern, TAKE take) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(LONG_PATH::of(pattern).c_str(), &found);
    // A pattern without a match and a folder that cannot be opened both give no entries, not a
    // failure.
    if (search == INVALID_HANDLE_VALUE)
        return;
    // One record serves the whole loop, so take must copy whatever it wants to keep.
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
    std::string folder = parts.drive().value_or("") + parts.directory().value_or("");
    // A bare mask such as "*.cpp" has no folder part, so its walk is rooted at ".".
    if (is_recursive_find)
        walked.make(folder.empty() ? "." : folder);
    return find_below(path, walked.root_volume());
}

bool FIND_FILES::enters(const FIND_FILE_DATAA& entry, const std::string& sub_folder, unsigned long& volume) {
    WALKED_FOLDERS::VERDICT verdict =
        entry.is_link() ? walked.enter_link(sub_folder, volume) : walked.enter_folder(sub_folder, volume);
    // When the verdict is unknown, a plain folder is still entered but a link is not, since a link
    // can lead back up the tree.
    return verdict == WALKED_FOLDERS::first_time || (verdict == WALKED_FOLDERS::unknown && !entry.is_link());
}

string_list FIND_FILES::find_below(const std::string& path, unsigned long volume) {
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
    std::vector<std::pair<std::string, unsigned long>> sub_paths;
    std::string mask = parts.filename().value_or("") + parts.extension().value_or("");
    // The caller's mask would miss folders whose names do not fit it, so they need a search of
    // their own. With "src\*.cpp", the folder "a" becomes "src\a\*.cpp". The paths are gathered
    // first and followed later, so no search handle stays open during the recursion.
    for_each_entry(prefix + "*.*", [&](const FIND_FILE_DATAA& entry) {
        unsigned long sub_volume = volume;
        if (entry.is_real_directory() && enters(entry, prefix + entry.name, sub_volume))
            sub_paths.emplace_back(prefix + entry.name + "\\" + mask, sub_volume);
    });
    for (const auto& sub_path : sub_paths) {
        string_list found = find_below(sub_path.first, sub_path.second);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}
