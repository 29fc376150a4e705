// The debugged program's memory on the host: regions of bytes at chosen addresses, handed to the
// engine as the process handle. A read or write succeeds only inside one region, as a read from a
// real process fails on a page that is not there.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

struct HostProcess {
    std::map<std::uint64_t, std::vector<std::uint8_t>> regions; // by start address

    // The region bytes that hold [address, address + size), or null.
    std::uint8_t* at(std::uint64_t address, std::size_t size);
};
