// Which exception codes stop the program.
#include "dbg_stop_table.h"

// The caller must hold lock_ and use the pointer before releasing it, since a later append or
// clear can invalidate it. Code 10063 uses flags_[63]; 10064 goes to the list.
bool* dbg_stop_table::find(int code) {
    if (code >= kFirstCode && code < kFirstCode + kCodes)
        return &flags_[code - kFirstCode];
    for (auto& other : others_)
        if (other.first == code)
            return &other.second;
    others_.emplace_back(code, false);
    return &others_.back().second;
}

bool dbg_stop_table::stops(int code) {
    std::lock_guard<std::mutex> guard(lock_);
    return *find(code);
}

void dbg_stop_table::set(int code, bool stop) {
    std::lock_guard<std::mutex> guard(lock_);
    *find(code) = stop;
}

void dbg_stop_table::clear() {
    std::lock_guard<std::mutex> guard(lock_);
    flags_.fill(false);
    others_.clear();
}
