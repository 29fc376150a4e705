// Names in class files are byte texts in the Java machine's UTF-8; the designer's windows and the
// captions it writes are in the user's characters, the ANSI code page. The repository and the file
// keep the bytes as they are; only what a person reads is converted. A window that takes UTF-16
// (a tree's items, a drawn list row, a box) is given the name whole, in letters the code page lacks.
#pragma once

#include <string>

// The text in the ANSI code page; a text that is not UTF-8 comes back as it is.
std::string ShownText(const char* utf8);
// The text in UTF-16; a text that is not UTF-8 is read in the ANSI code page, as ShownText keeps it.
std::wstring ShownWideText(const char* utf8);
// An ANSI text of the designer's own in UTF-16.
std::wstring WideFromAnsi(const char* text);
