// Lists the files that match a wildcard path, optionally in every directory below it.
#pragma once

#include "LISTS.h"
#include "WALKED_FOLDERS.h"

#include <windows.h>

// The record of one entry of the system's directory search; the search reads the attributes and
// the name. The entries come from the wide search, which reaches folders past MAX_PATH characters;
// the name is kept whole beside the record, whose field is too short for a long name in UTF-8.
class FIND_FILE_DATAA {
public:
    WIN32_FIND_DATAA data{};
    std::string name;

    void take(const WIN32_FIND_DATAW& found);
    DWORD* file_attributes_ptr() { return &data.dwFileAttributes; }
    char* file_name_ptr() { return data.cFileName; }
    bool is_directory() const { return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    // "." and ".." (and an empty name) are not entries of their own.
    bool is_real_directory() const;
    bool is_link() const { return (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
};

class FIND_FILES {
public:
    void make(const std::string& path, bool recursive_find, bool include_directories, bool file_access,
              bool name_with_directory);
    string_list files() { return find_files(file_name); }
    // Each folder is searched once: a link or junction to a folder searched already, or to one
    // above the folder of path, is passed over.
    string_list find_files(const std::string& path);

    std::string file_name;
    bool is_file_access = false; // kept for the callers; the search does not depend on it
    bool is_include_directories = false;
    bool is_recursive_find = false;
    bool name_with_directory = false;

private:
    WALKED_FOLDERS walked;
    string_list find_below(const std::string& path, unsigned long volume);
    // Whether the search goes on into the folder entry at sub_folder, on the volume it leads to.
    bool enters(const FIND_FILE_DATAA& entry, const std::string& sub_folder, unsigned long& volume);
    // Calls take (entry) for every entry that a search of pattern returns, in the system's order.
    template <class TAKE> static void for_each_entry(const std::string& pattern, TAKE take);
};
