#include "ShownText.h"

#include <windows.h>

#include <vector>

std::string ShownText(const char* utf8) {
    const std::string text = utf8 ? utf8 : "";
    if (text.empty())
        return text;
    const int length = static_cast<int>(text.size());
    const int wide = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (wide <= 0)
        return text;
    std::vector<wchar_t> characters(static_cast<size_t>(wide));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, characters.data(), wide);
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, characters.data(), wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return text;
    std::string shown(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, characters.data(), wide, &shown[0], bytes, nullptr, nullptr);
    return shown;
}
