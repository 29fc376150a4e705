// The call stack of a stopped program, walked along the saved frame pointers: frame words and
// code addresses, at most 100 frames.
#pragma once

#include <cstdint>
#include <vector>

class dbg_target;

struct dbg_frame {
    std::uint64_t word;
    std::uint64_t code;
};

class dbg_call_stack {
public:
    static constexpr std::size_t kMaxFrames = 100;
    // Frame words of a routine whose prologue has not run, and of stops in the run time's ranges.
    static constexpr std::uint64_t kUnstartedCounted = 1, kFirstRange = 2, kSecondRange = 3, kUnstarted = 4;

    explicit dbg_call_stack(const dbg_target& target) : target_(target) {}

    // Frames from the top; counting gives the unstarted frame the word 1, other requests
    // alternate between 4 and 1. next receives the frame word after the last frame walked.
    std::vector<dbg_frame> frames(bool counting, std::uint64_t* next = nullptr) const;
    // Where a frame's words lie: the stack for an unstarted frame, the frame pointer for the run
    // time's ranges, else the frame word itself; 0 when the context cannot be read.
    std::uint64_t base(std::uint64_t word) const;
    // The frame's Current, or 0 when it has none.
    std::uint64_t current(const dbg_frame& frame) const;

private:
    dbg_frame top(bool counting) const;
    std::uint64_t next_word(std::uint64_t word) const;

    const dbg_target& target_;
};
