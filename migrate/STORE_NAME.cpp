// The store reaches a file by its ANSI name where it has one; else from the file's folder.
#include "STORE_NAME.h"

#include "FILE_SYSTEM.h"
#include "LONG_PATH.h"

#include <windows.h>

#include <vector>

std::optional<std::string> STORE_NAME::in_code_page(const std::string& name) {
    std::wstring wide = LONG_PATH::wide(name);
    if (wide.empty())
        return name.empty() ? std::optional<std::string>(name) : std::nullopt;
    BOOL lost = FALSE;
    int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                     nullptr, 0, nullptr, &lost);
    if (length <= 0 || lost)
        return std::nullopt;
    std::string ansi(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()), &ansi[0],
                        length, nullptr, &lost);
    if (lost)
        return std::nullopt;
    return ansi;
}

STORE_NAME::STORE_NAME(const std::string& path, bool reading) {
    name_ = in_code_page(path);
    if (name_)
        return;
    std::string folder = FILE_SYSTEM::folder_of(path);
    if (!folder.empty() && !enter_folder(folder))
        return;
    name_ = in_code_page(path.substr(folder.size()));
    if (!name_ && reading)
        take_copy(path.substr(folder.size()));
}

STORE_NAME::~STORE_NAME() {
    if (copied_)
        FILE_SYSTEM::fs().discard(FILE_SYSTEM::temporary_name);
    if (!previous_directory_.empty())
        SetCurrentDirectoryW(previous_directory_.c_str());
}

// The store reads the folder's path through the ANSI calls too, but only to place the file's
// project relative to it, which the copy beside the file keeps.
bool STORE_NAME::enter_folder(const std::string& folder) {
    DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> previous(needed + 1);
    DWORD length = GetCurrentDirectoryW(needed + 1, previous.data());
    if (length == 0 || length > needed)
        return false;
    if (!SetCurrentDirectoryW(LONG_PATH::wide(folder).c_str()))
        return false;
    previous_directory_.assign(previous.data(), length);
    return true;
}

// The copy takes the file's attributes; a read-only copy could not be removed again.
void STORE_NAME::take_copy(const std::string& bare_name) {
    std::wstring copy = LONG_PATH::wide(FILE_SYSTEM::temporary_name);
    if (!CopyFileW(LONG_PATH::wide(bare_name).c_str(), copy.c_str(), FALSE))
        return;
    copied_ = true;
    SetFileAttributesW(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
    name_ = FILE_SYSTEM::temporary_name;
}
