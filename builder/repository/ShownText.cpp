/*
 * Converts UTF-8 names to the ANSI code page or to UTF-16 for display. Both directions go through
 * UTF-16 by way of Widened, which gives an empty result when the bytes do not decode. The callers
 * take that empty result as the signal to fall back on the original bytes or on an ANSI reading.
 */
#include "ShownText.h"

#include <windows.h>

namespace {

std::wstring Widened(UINT codePage, DWORD flags, const std::string& text) {
    const int length = static_cast<int>(text.size());
    // The first call only measures. The length is passed explicitly, so no terminator is counted
    // or written.
    const int wide = ::MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
    // Zero covers both an empty text and bytes refused under MB_ERR_INVALID_CHARS.
    if (wide <= 0)
        return std::wstring();
    std::wstring characters(static_cast<size_t>(wide), L'\0');
    ::MultiByteToWideChar(codePage, flags, text.data(), length, &characters[0], wide);
    return characters;
}

} // namespace

std::string ShownText(const char* utf8) {
    const std::string text = utf8 ? utf8 : "";
    // Without the flag, malformed bytes would be replaced instead of failing, and the fallback
    // would never be taken.
    const std::wstring characters = Widened(CP_UTF8, MB_ERR_INVALID_CHARS, text);
    if (characters.empty())
        return text;
    const int wide = static_cast<int>(characters.size());
    // Flags of 0 and no default character let Windows substitute letters that the code page lacks.
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, characters.data(), wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return text;
    std::string shown(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, characters.data(), wide, &shown[0], bytes, nullptr, nullptr);
    return shown;
}

std::wstring ShownWideText(const char* utf8) {
    const std::string text = utf8 ? utf8 : "";
    const std::wstring characters = Widened(CP_UTF8, MB_ERR_INVALID_CHARS, text);
    // An empty input also takes the ANSI branch and comes out empty again.
    return characters.empty() ? WideFromAnsi(text.c_str()) : characters;
}

std::wstring WideFromAnsi(const char* text) {
    return Widened(CP_ACP, 0, text ? text : "");
}
