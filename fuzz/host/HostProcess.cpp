// ReadProcessMemory and WriteProcessMemory over a HostProcess.
#include "HostProcess.h"

#include "win32/windows.h"

#include <cstring>

std::uint8_t* HostProcess::at(std::uint64_t address, std::size_t size) {
    // upper_bound finds the first region that starts after the address, so the region before it is
    // the only one that can hold the address.
    auto region = regions.upper_bound(address);
    if (region == regions.begin())
        return nullptr;
    --region;
    std::uint64_t offset = address - region->first;
    // The offset is checked first so that the subtraction cannot wrap. In a region of 16 bytes at
    // 0x1000, address 0x100C gives offset 12: a size of 4 fits, 5 gives null.
    if (offset > region->second.size() || size > region->second.size() - offset)
        return nullptr;
    return region->second.data() + offset;
}

BOOL ReadProcessMemory(HANDLE process, LPCVOID address, LPVOID buffer, SIZE_T size, SIZE_T* done) {
    const std::uint8_t* from =
        static_cast<HostProcess*>(process)->at(reinterpret_cast<std::uintptr_t>(address), size);
    *done = from ? size : 0;
    if (from && size > 0)
        std::memcpy(buffer, from, size);
    return from != nullptr;
}

BOOL WriteProcessMemory(HANDLE process, LPVOID address, LPCVOID buffer, SIZE_T size, SIZE_T* done) {
    std::uint8_t* to =
        static_cast<HostProcess*>(process)->at(reinterpret_cast<std::uintptr_t>(address), size);
    *done = to ? size : 0;
    if (to && size > 0)
        std::memcpy(to, buffer, size);
    return to != nullptr;
}
