// The inputs on which fuzzing found a fault, kept per reader under data/fuzz/.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The files kept for one reader, by their full paths.
inline std::vector<std::string> FuzzFindingsOf(const char* reader) {
    std::string folder = std::string(ZV_TEST_DATA) + "\\fuzz\\" + reader;
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files.push_back(folder + "\\" + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return files;
}
