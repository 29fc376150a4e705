// Reads a whole file for the class path: a class file from a directory element. A class's file is
// named by the class's name, which the Java machine keeps in UTF-8, below a folder that the user or
// the system gave in the ANSI code page; the two are joined into one system file name, so that a
// class named in any letters is found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace javavm {

// The folder (ANSI code page) with the name (UTF-8; a name that is not UTF-8 is taken in the ANSI
// code page) after it, joined by the folder's own separator; the name alone when the folder is empty.
std::wstring JoinedFileName(const std::string& folder, const std::string& utf8Name);
std::string Utf8Of(const std::wstring& text);
std::wstring WideOf(const std::string& text, unsigned codePage);

// False when the file cannot be opened or read in full (or is larger than 1 GB).
bool ReadFileBytes(const std::wstring& path, std::vector<uint8_t>* bytes);
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes);

} // namespace javavm
