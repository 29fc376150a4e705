// Names in class files are byte texts in the Java machine's UTF-8; the designer's windows and the
// captions it writes are in the user's characters, the ANSI code page. The repository and the file
// keep the bytes as they are; only what a person reads is converted.
#pragma once

#include <string>

// The text in the ANSI code page; a text that is not UTF-8 comes back as it is.
std::string ShownText(const char* utf8);
