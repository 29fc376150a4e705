// What every target holds the store to beyond not crashing: whatever a reader accepts, the
// writer writes, and what the writer wrote reads back to the very same bytes.
#pragma once

#include "FuzzRequire.h"

#include <functional>
#include <string>
#include <vector>

class name_server;
class stobject;
class zvbase;

// Runs read and frees what the store raised; false when it raised.
bool fuzz_refused(const std::function<void()>& read);

// The resource file at path, opened from memory as the calling program's resource; null when the
// store refuses it.
zvbase* fuzz_open_carried(const std::string& path, const void* data, std::size_t size);

// The binary resource file that the store writes for the handle.
std::vector<char> fuzz_binary_file_of(const zvbase& base, const std::string& path);

// The binary name file that the store writes for the name server.
std::vector<char> fuzz_binary_names_of(const name_server& names);
