// save_temporary over the Win32 file functions.
#include "SaveTemporaries.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <string_view>

namespace {

using namespace std::literals;

constexpr const char kMark[] = "~zv";
constexpr const char kExtension[] = ".tmp";
constexpr std::size_t kDigits = 8;
// GetTempFileNameA's names, which the store used before: "zvf", four hex digits, ".tmp".
constexpr const char kFormerPrefix[] = "zvf";
constexpr std::size_t kFormerDigits = 4;
constexpr int kTries = 64;

// What a file the store writes begins with: a binary resource or name file (a length, then the
// header), a text resource file, a constant file.
constexpr std::string_view kStoreHeaders[] = {
    "\x15\0\0\0Zorvel resource file\n"sv, "\x18\0\0\0Zorvel string resources\n"sv,
    "\"Zorvel text resource file\""sv, "class ZV_CONSTANTS"sv, "// Zorvel properties constvalues"sv};

std::string FolderOf(const std::string& path) {
    std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string NameOf(const std::string& path) {
    std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool IsHex(const std::string& text, std::size_t from, std::size_t count) {
    if (text.size() < from + count)
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// name is prefix, then count hex digits, then ".tmp", and nothing else.
bool IsNumberedName(const std::string& name, const std::string& prefix, std::size_t count) {
    return name.size() == prefix.size() + count + sizeof kExtension - 1 &&
           name.compare(0, prefix.size(), prefix) == 0 && IsHex(name, prefix.size(), count) &&
           name.compare(prefix.size() + count, std::string::npos, kExtension) == 0;
}

// A copy's name: the mark, the digits and the extension, alone or after a target's name and a dot.
bool IsCopyName(const std::string& name) {
    const std::size_t tail = sizeof kMark - 1 + kDigits + sizeof kExtension - 1;
    if (name.size() < tail)
        return false;
    const std::size_t start = name.size() - tail;
    return (start == 0 || (start > 1 && name[start - 1] == '.')) &&
           IsNumberedName(name.substr(start), kMark, kDigits);
}

bool BeginsAsTheStoreWrites(const std::string& path) {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char start[32];
    DWORD got = 0;
    BOOL read = ReadFile(file, start, sizeof start, &got, nullptr);
    CloseHandle(file);
    if (!read)
        return false;
    if (got == 0)
        return true; // made, and killed before its first byte
    const std::string_view begun(start, got);
    for (std::string_view header : kStoreHeaders)
        if (begun.substr(0, header.size()) == header)
            return true;
    return false;
}

// Calls remove for each file of folder whose name matches pattern.
template <class Remove> void EachFile(const std::string& folder, const std::string& pattern, Remove remove) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            remove(std::string(found.cFileName));
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// A name no file has had yet beside target, from the time, the process and a count.
std::string Candidate(const std::string& folder, const std::string& name, int attempt) {
    static unsigned counter = 0;
    unsigned number = (GetTickCount() * 2654435761u) ^ (GetCurrentProcessId() << 16) ^ (++counter * 40503u) ^
                      static_cast<unsigned>(attempt);
    char digits[kDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", number);
    std::string named = folder + name + "." + kMark + digits + kExtension;
    if (named.size() < MAX_PATH)
        return named;
    return folder + kMark + digits + kExtension;
}

} // namespace

save_temporary::save_temporary(const char* target) : target(target), file(INVALID_HANDLE_VALUE) {
    remove_left_copies(target);
    const std::string folder = FolderOf(this->target);
    const std::string name = NameOf(this->target);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        path = Candidate(folder, name, attempt);
        file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_SEQUENTIAL_SCAN,
                           nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    path.clear();
    throw static_cast<unsigned>(GetLastError());
}

save_temporary::~save_temporary() {
    close();
    if (!path.empty())
        DeleteFileA(path.c_str());
}

void save_temporary::close() {
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    file = INVALID_HANDLE_VALUE;
}

void save_temporary::replace_target() {
    close();
    if (!MoveFileExA(path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw static_cast<unsigned>(GetLastError());
    path.clear();
}

// A copy that a save holds open cannot be deleted, so a save running beside this one keeps its own.
void save_temporary::remove_left_copies(const char* target) {
    const std::string folder = FolderOf(target);
    EachFile(folder, std::string("*") + kMark + "*" + kExtension, [&](const std::string& name) {
        if (IsCopyName(name))
            DeleteFileA((folder + name).c_str());
    });
    EachFile(folder, std::string(kFormerPrefix) + "*" + kExtension, [&](const std::string& name) {
        if (IsNumberedName(name, kFormerPrefix, kFormerDigits) && BeginsAsTheStoreWrites(folder + name))
            DeleteFileA((folder + name).c_str());
    });
}
