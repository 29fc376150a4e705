// ScratchFolder over the Win32 file functions.
#include "ScratchFolder.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zvtest {
namespace {

// Works depth first, because RemoveDirectoryA removes only an empty folder. Failures are ignored,
// so a file still held open stays behind with its folders.
void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Without this skip the recursion would enter the folder itself and then its parent.
            // In a do-while loop, continue still runs the FindNextFileA condition.
            if (name == "." || name == "..")
                continue;
            std::string path = folder + "\\" + name;
            // DeleteFileA refuses a read-only file, so the attributes are reset first.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        // Closed before the removal below, since an open search can keep the folder from going
        // away.
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

} // namespace

ScratchFolder::ScratchFolder() {
    char temp[MAX_PATH];
    DWORD length = GetTempPathA(sizeof temp, temp);
    // On success the length leaves out the terminator; when the buffer is too small it is the size
    // needed, hence the second test.
    if (length == 0 || length >= sizeof temp)
        throw std::runtime_error("no temporary folder");
    // Shared by all scratch folders of the process, so two alive at once differ in number: process
    // 1234 makes zvtest1234_1, then zvtest1234_2.
    static unsigned counter = 0;
    for (;;) {
        path_ = std::string(temp) + "zvtest" + std::to_string(GetCurrentProcessId()) + "_" +
                std::to_string(++counter);
        if (CreateDirectoryA(path_.c_str(), nullptr))
            return;
        // A folder left by an earlier process with the same id only moves the loop to the next
        // number. Another error would repeat for each number, so it ends the loop.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot make " + path_);
    }
}

ScratchFolder::~ScratchFolder() {
    RemoveTree(path_);
}

std::string ScratchFolder::File(const std::string& name) const {
    // For "a\b\c.txt" this makes a, then a\b, and leaves the file itself to the caller. A folder
    // that exists already just makes its call fail, which is ignored.
    for (std::size_t cut = name.find('\\'); cut != std::string::npos; cut = name.find('\\', cut + 1))
        CreateDirectoryA((path_ + "\\" + name.substr(0, cut)).c_str(), nullptr);
    return path_ + "\\" + name;
}

std::vector<std::string> ScratchFolder::Files() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, since writing to a stream that did not open leaves it failed.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace zvtest
