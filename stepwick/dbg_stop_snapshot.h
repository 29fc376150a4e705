// What the inspection of one stop reads of the program once, so that a front end refreshing its
// views at every stop pays for each read once: the stopped thread's context, the walk of its whole
// call stack and, by address, the routines found and the code before return addresses. The
// target makes a new one whenever the program has run or has been written to.
#pragma once

#include "stepwick.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct dbg_stop_snapshot {
    bool has_context = false;
    CONTEXT context{};
    bool walked = false;
    std::vector<dbg_frame> frames; // from the top; an unstarted top frame has the counted word 1
    std::unordered_map<std::uint64_t, bool> follows_call;         // by code address
    std::unordered_map<std::uint64_t, std::uint64_t> descriptors; // by code address
    std::unordered_map<std::uint64_t, std::string> routine_names; // by descriptor address
};
