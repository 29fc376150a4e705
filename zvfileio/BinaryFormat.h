// The binary resource file (.zvf): a header, the version word, the project path, the custom data
// word, the class/form table and the root's payload, numbers little-endian.
#pragma once

#include <string>

class CAbstrFile;
class zvbase;

// Fills a new handle from stream. resource_file is the absolute path the stream was opened from,
// against which a Java project's relative path is resolved. A file that cannot be what the writer
// wrote raises mexception code 9; stream failures raise file_exception. The number of anchors
// and references read.
long read_binary_file(zvbase& base, CAbstrFile& stream, const std::string& resource_file);

// Writes the handle at the current resource version.
void write_binary_file(const zvbase& base, CAbstrFile& stream, const std::string& resource_file);
