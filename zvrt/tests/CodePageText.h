// The text that the tests of the text between forms and programs type and show: characters beyond
// ASCII that the usual single-byte code pages hold, as a Java machine's UTF-8 and in the system's
// code page, in which the forms' windows hold it.
#pragma once

#include <windows.h>

#include <string>

inline const wchar_t kForeignText[] = L"Zo\u00EB M\u00FCller \u20AC5";
inline const char kForeignTextUtf8[] = u8"Zo\u00EB M\u00FCller \u20AC5";

// The text in the system's code page; empty when the code page cannot hold all of it.
inline std::string InCodePage(const wchar_t* text) {
    char bytes[64] = "";
    BOOL defaulted = FALSE;
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, bytes, sizeof bytes, nullptr, &defaulted);
    return length > 0 && !defaulted ? std::string(bytes) : std::string();
}
