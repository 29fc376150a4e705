// Run-time tables announced by the debugged program ("start" for the main module, "begin" for
// each further one): the engine's copy of the record, newest first in the target's chain.
#pragma once

#include "DebuggeeLayout.h"

#include <array>
#include <cstdint>
#include <cstring>

struct dbg_runtime_tables {
    std::uint64_t address = 0;
    std::array<std::uint8_t, SW_RT_SIZE> record{};

    std::uint64_t word(int offset) const {
        std::uint64_t value;
        std::memcpy(&value, record.data() + offset, sizeof value);
        return value;
    }
};
