// Conversions between the tool's names (UTF-8, so that every name the system gives is kept whole)
// and the wide long-path names of the file calls.
#include "LONG_PATH.h"

#include <windows.h>

#include <vector>

std::wstring LONG_PATH::wide(const std::string& name) {
    int length = MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), &wide[0], length);
    return wide;
}

namespace {
std::wstring full_path(const std::wstring& name) {
    DWORD needed = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return std::wstring();
    std::vector<wchar_t> full(needed);
    DWORD length = GetFullPathNameW(name.c_str(), needed, full.data(), nullptr);
    return length == 0 || length >= needed ? std::wstring() : std::wstring(full.data(), length);
}

// The last name is kept as it stands: the full-path call would take a file such as nul.e for
// the device of that name, and would cut its trailing dots and blanks.
std::wstring full_path_keeping_name(const std::wstring& name) {
    size_t cut = name.find_last_of(L"\\/:");
    std::wstring last = cut == std::wstring::npos ? name : name.substr(cut + 1);
    if (last.empty() || last == L"." || last == L"..")
        return full_path(name);
    std::wstring folder = full_path(cut == std::wstring::npos ? std::wstring(L".") : name.substr(0, cut + 1));
    if (folder.empty())
        return folder;
    return folder.back() == L'\\' ? folder + last : folder + L'\\' + last;
}
} // namespace

std::wstring LONG_PATH::of(const std::string& name) {
    std::wstring wide = LONG_PATH::wide(name);
    if (wide.rfind(L"\\\\?\\", 0) == 0)
        return wide;
    std::wstring full = full_path_keeping_name(wide);
    if (full.empty())
        return wide;
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::string LONG_PATH::narrow(const std::wstring& name) {
    int length = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0,
                                     nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), &text[0], length, nullptr,
                            nullptr);
    return text;
}
