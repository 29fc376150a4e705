// FileSystem over the Win32 file and resource functions.
#include "FileSystem.h"

#include "SaveTemporaries.h"

#include "zvfileio/streams/CBinFile.h"

#include <windows.h>

#include <vector>

namespace {

// Windows refuses to replace a read-only file with access denied; Wine's MoveFileExA replaces it
// and leaves it writable, so the store refuses it itself, before any temporary file exists.
void RefuseReadOnlyTarget(const char* target) {
    DWORD attributes = GetFileAttributesA(target);
    // A target that does not exist yet passes. The first test is needed because
    // INVALID_FILE_ATTRIBUTES has every bit set, the read-only bit included.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        throw static_cast<unsigned>(ERROR_ACCESS_DENIED);
}

} // namespace

std::string full_path(const char* path) {
    // Asked with no buffer, the call returns the size with the terminating zero; the second call
    // returns the length without it. A path of 8 characters gives 9, then 8.
    DWORD needed = GetFullPathNameA(path, 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::vector<char> full(needed);
    DWORD length = GetFullPathNameA(path, needed, full.data(), nullptr);
    // A length of needed or more means the path no longer fits the buffer, as when the current
    // directory changed between the calls.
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
    save_temporary temporary(target);
    {
        // The inner block ends the stream before replace_target closes the handle, since the
        // stream's destructor may still write to it. Flush comes first because only it can report
        // a failing write; if it raises, temporary deletes the copy.
        CBinFile file(temporary.handle());
        write(file);
        file.Flush();
    }
    temporary.replace_target();
}

std::string system_error_text(unsigned code) {
    char buffer[512] = "";
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                  0, buffer, sizeof buffer, nullptr);
    // System messages end in a line break and a full stop: "Access is denied." with its break
    // becomes "Access is denied (system error 5)". A code without a message gives length 0 and the
    // fallback words.
    while (length > 0 &&
           (buffer[length - 1] == '\r' || buffer[length - 1] == '\n' || buffer[length - 1] == ' '))
        --length;
    std::string text(buffer, length);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return (text.empty() ? "system error" : text) + " (system error " + std::to_string(code) + ")";
}
