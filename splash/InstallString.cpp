// Bounded reads of registry strings: a value may lack its terminator or be longer than expected.
#include "InstallString.h"

#include <vector>

// Queries one registry string into a buffer it sizes itself; a value over the bound makes the
// query fail and is reported as none, not cut.
std::optional<std::string> ReadRegistryString(HKEY root, const char* subkey, const char* name,
                                              std::size_t bound) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return std::nullopt;
    // The query may fill `bound` bytes; with 127, an unterminated 127-byte value still leaves
    // buffer[127] for the NUL.
    std::vector<char> buffer(bound + 1, '\0');
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(bound);
    LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ || size > bound)
        return std::nullopt;
    buffer[size] = '\0';
    return std::string(buffer.data());
}

std::optional<std::string> ReadInstallString(const char* name) {
    return ReadRegistryString(HKEY_LOCAL_MACHINE, kHalvernKey, name, kInstallStringBound);
}
