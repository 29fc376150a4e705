// Resources "carried by the calling program" and files, in memory on the host: a fuzz target lays
// its input out as one of them, so the store reads it from memory by its own path.
#pragma once

#include <cstddef>
#include <string>

// Replaces what the type carried; a null data carries nothing.
void host_carry_resource(const char* type, const void* data, std::size_t size);

// Makes path name a file of those bytes for the store's file readers; a null data removes it.
void host_memory_file(const char* path, const void* data, std::size_t size);
// The bytes of the memory file at path, or null when there is none.
const std::string* host_memory_file_at(const char* path);
