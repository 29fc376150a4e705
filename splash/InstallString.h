// Strings of the Halvern installation in the registry (HKEY_LOCAL_MACHINE, 64-bit view).
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

constexpr const char* kHalvernKey = "SOFTWARE\\Tarrow\\Halvern";
// The value buffer of the installation strings, in bytes, terminator included.
constexpr std::size_t kInstallStringBound = 127;

// A string value of at most `bound` bytes; none when the key or value is missing, the value is
// not a string or it is longer. The text ends at its first NUL or after its stored bytes, whether
// or not the value carries a terminator.
std::optional<std::string> ReadRegistryString(HKEY root, const char* subkey, const char* name,
                                              std::size_t bound);

// The value `name` under the Halvern key, read with the installation bound.
std::optional<std::string> ReadInstallString(const char* name);
