// Which exception codes stop the program, shared by all targets: a flag for each of the codes
// 10000 to 10063 (10000 also stands for every system exception) and a list for any other code,
// which a first lookup adds with the flag 0.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

class dbg_stop_table {
public:
    static constexpr int kFirstCode = 10000;
    static constexpr int kCodes = 64;
    static constexpr int kUserRaise = 20000;

    dbg_stop_table() {
        flags_.fill(true);
        others_.emplace_back(kUserRaise, true);
    }

    bool stops(int code);
    void set(int code, bool stop);
    // All flags 0, the list emptied: nothing stops, not even the user's raise.
    void clear();

private:
    bool* find(int code);

    std::mutex lock_; // the debugger threads of several targets look codes up
    std::array<bool, kCodes> flags_{};
    std::vector<std::pair<int, bool>> others_;
};
