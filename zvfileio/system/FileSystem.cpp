// FileSystem over the Win32 file and resource functions.
#include "FileSystem.h"

#include "zvfileio/streams/CBinFile.h"

#include <windows.h>

#include <vector>

namespace {

std::string FolderOf(const char* path) {
    std::string folder = path;
    std::size_t cut = folder.find_last_of("\\/");
    if (cut == std::string::npos)
        return ".";
    folder.resize(cut == 0 || (cut == 2 && folder[1] == ':') ? cut + 1 : cut);
    return folder;
}

[[noreturn]] void RaiseLastError() {
    throw static_cast<unsigned>(GetLastError());
}

// Windows refuses to replace a read-only file with access denied; Wine's MoveFileExA replaces it
// and leaves it writable, so the store refuses it itself, before any temporary file exists.
void RefuseReadOnlyTarget(const char* target) {
    DWORD attributes = GetFileAttributesA(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        throw static_cast<unsigned>(ERROR_ACCESS_DENIED);
}

} // namespace

std::string full_path(const char* path) {
    DWORD needed = GetFullPathNameA(path, 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::vector<char> full(needed);
    DWORD length = GetFullPathNameA(path, needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return path;
    return std::string(full.data(), length);
}

ModuleResource find_module_resource(const char* type) {
    ModuleResource found;
    HMODULE program = GetModuleHandleA(nullptr);
    HRSRC info = FindResourceA(program, MAKEINTRESOURCEA(1), type);
    if (!info)
        return found;
    HGLOBAL loaded = LoadResource(program, info);
    DWORD size = SizeofResource(program, info);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (data && size > 0) {
        found.data = data;
        found.size = size;
    }
    return found;
}

void replace_file_safely(const char* target, const std::function<void(CBinFile&)>& write) {
    RefuseReadOnlyTarget(target);
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(FolderOf(target).c_str(), "zvf", 0, temporary))
        RaiseLastError();
    try {
        CBinFile file(temporary, 0);
        write(file);
        file.Flush();
    } catch (...) {
        DeleteFileA(temporary);
        throw;
    }
    if (!MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD error = GetLastError();
        DeleteFileA(temporary);
        throw static_cast<unsigned>(error);
    }
}
