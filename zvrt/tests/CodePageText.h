// The texts that the tests of the text between forms and programs type and show: characters beyond
// ASCII that the usual single-byte code pages hold, as a Java machine's UTF-8 and in the system's
// code page, in which an Eiffel program's forms hold it; and characters of several scripts, which
// only a Java program's forms hold.
#pragma once

#include <windows.h>

#include <string>

inline const wchar_t kForeignText[] = L"Zo\u00EB M\u00FCller \u20AC5";
inline const char kForeignTextUtf8[] = u8"Zo\u00EB M\u00FCller \u20AC5";
// Latin, Greek, Cyrillic and CJK together, which no single-byte code page holds.
inline const wchar_t kWorldText[] =
    L"Zo\u00EB \u03A9\u03BC\u03AD\u03B3\u03B1 \u041F\u0440\u0438\u0432\u0435\u0442 \u6F22\u5B57";
inline const char kWorldTextUtf8[] =
    u8"Zo\u00EB \u03A9\u03BC\u03AD\u03B3\u03B1 \u041F\u0440\u0438\u0432\u0435\u0442 \u6F22\u5B57";

// The text in the system's code page; empty when the code page cannot hold all of it.
inline std::string InCodePage(const wchar_t* text) {
    char bytes[64] = "";
    BOOL defaulted = FALSE;
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, bytes, sizeof bytes, nullptr, &defaulted);
    return length > 0 && !defaulted ? std::string(bytes) : std::string();
}
