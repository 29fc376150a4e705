/*
 * Converts names between code pages and UTF-16 and reads whole files through the wide Windows
 * calls. JoinedFileName converts folder and name separately, because they come in different
 * encodings, and its result can be passed to ReadFileBytes.
 */
#include "FileBytes.h"

#include <windows.h>

namespace javavm {

std::wstring WideOf(const std::string& text, unsigned codePage) {
    if (text.empty())
        return std::wstring();
    // The flag makes malformed UTF-8 fail instead of being replaced, which is what lets the
    // fallback to the ANSI code page below take effect.
    const DWORD flags = codePage == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
    const int length = static_cast<int>(text.size());
    // The first call only measures; the second fills a string of that size.
    const int wide = ::MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
    if (wide <= 0)
        return codePage == CP_UTF8 ? WideOf(text, CP_ACP) : std::wstring();
    std::wstring result(static_cast<size_t>(wide), L'\0');
    ::MultiByteToWideChar(codePage, flags, text.data(), length, &result[0], wide);
    return result;
}

std::string Utf8Of(const std::wstring& text) {
    if (text.empty())
        return std::string();
    const int length = static_cast<int>(text.size());
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, &result[0], bytes, nullptr, nullptr);
    return result;
}

std::wstring JoinedFileName(const std::string& folder, const std::string& utf8Name) {
    std::wstring joined = WideOf(folder, CP_ACP);
    // The folder's own separator joins them.
    const bool slashes = folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
    if (!joined.empty() && !utf8Name.empty() && joined.back() != L'\\' && joined.back() != L'/')
        joined += slashes ? L'/' : L'\\';
    return joined + WideOf(utf8Name, CP_UTF8);
}

bool ReadFileBytes(const std::wstring& path, std::vector<uint8_t>* bytes) {
    // Sharing for reading only means the open fails while another program has the file open for
    // writing.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    DWORD read = 0;
    // The limit also keeps the size within the DWORD that ReadFile takes.
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart < 0x40000000;
    if (ok) {
        bytes->assign(static_cast<size_t>(size.QuadPart), 0);
        // An empty file counts as read without a call to ReadFile. A short read is a failure, and
        // the buffer then holds incomplete data.
        ok = bytes->empty() ||
             (ReadFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &read, nullptr) &&
              read == bytes->size());
    }
    CloseHandle(file);
    return ok;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes) {
    return ReadFileBytes(WideOf(path, CP_ACP), bytes);
}

} // namespace javavm
