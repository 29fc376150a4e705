// A resource file handle's text operations: saving as text, reading a text file while opening,
// and appending the classes and forms of a text file to an open handle.
#pragma once

#include "zvfileio/names/NameFilePaths.h"
#include <string>

class file_window;
class zvbase;

// Takes path as the file name and writes the whole handle as text, replacing the file only once
// the new one is complete; then the handle is a text file. Failures raise the system error code
// (a file that cannot be created or replaced) or file_exception.
void save_text_file(zvbase& base, const char* path, const name_file_paths& names = default_name_files());

// Fills a new handle from the text file at path; any failure raises (mexception code 9 for a
// broken file) and leaves the handle to be thrown away. The number of anchors and references read.
long read_text_file(zvbase& base, const char* path, const name_file_paths& names = default_name_files());
// The same through a window opened on the file, from its first byte on; resource_file is its
// absolute path.
long read_text_window(zvbase& base, file_window& window, const std::string& resource_file,
                      const name_file_paths& names = default_name_files());

// Any failure raises mexception code 9, with the line's number for a broken file or the system
// error code for one that cannot be read, and leaves the handle as it was.
void append_text_file(zvbase& base, const char* path, const name_file_paths& names = default_name_files());
