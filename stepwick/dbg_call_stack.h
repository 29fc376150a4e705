// The call stack of a stopped program's stop thread: frame words and code addresses, 100 frames at a
// time. The program's own routines are walked along their saved frame pointers, other code by its
// images' unwind tables. The walk and what it reads are kept for the stop.
#pragma once

#include "stepwick.h"

#include <cstdint>
#include <functional>
#include <vector>

class dbg_class_descriptor;
class dbg_target;
class dbg_unwinder;
struct dbg_unwind_frame;

class dbg_call_stack {
public:
    static constexpr std::size_t kMaxFrames = 100;
    // Frame words of a routine whose prologue has not run, and of stops in the run time's ranges.
    static constexpr std::uint64_t kUnstartedCounted = 1, kFirstRange = 2, kSecondRange = 3, kUnstarted = 4;

    explicit dbg_call_stack(const dbg_target& target) : target_(target) {}

    static bool unstarted(std::uint64_t word) { return word == kUnstartedCounted || word == kUnstarted; }

    // Frames from the top; counting gives the unstarted frame the word 1, other requests
    // alternate between 4 and 1. next receives the frame word after the last frame given.
    std::vector<dbg_frame> frames(bool counting, std::uint64_t* next = nullptr) const;
    // The frames after the given one of this stop's stack, as many as frames gives; none when the
    // frame is not on it.
    std::vector<dbg_frame> frames_after(const dbg_frame& last, std::uint64_t* next) const;
    // The first frame below the top one whose code the test accepts, however deep; a frame with
    // code 0 when there is none.
    dbg_frame first_caller(const std::function<bool(std::uint64_t code)>& accepts) const;
    // Where a frame's words lie: the stack for an unstarted frame, the frame pointer for the run
    // time's ranges, else the frame word itself; 0 when the context cannot be read.
    std::uint64_t base(std::uint64_t word) const;
    // The address of a value at the offset from a frame's base, or from any other address given as
    // base; a Result does not exist yet in a frame whose prologue has not run. Raises
    // dbg_proc_acc_error when there is no such address.
    std::uint64_t value_address(std::uint64_t base, int offset, bool result) const;
    // The frame's Current, or 0 when it has none.
    std::uint64_t current(const dbg_frame& frame) const;
    // The descriptor address of the frame's routine; for a stop in the first run-time range, the
    // routine that the run time serves there. 0 when there is none.
    std::uint64_t routine(const dbg_frame& frame) const;
    // The class of the frame's Current: the routine's own class when Current is expanded.
    const dbg_class_descriptor* current_class(const dbg_frame& frame) const;
    bool expanded_current(const dbg_frame& frame) const;
    // Where the frame's line is looked up: the line the program is on there. A return address
    // lies on the next line when the call ends its line, so such a frame is taken at its call: a
    // caller, and the top frame of an Eiffel exception, whose address the run time's raise call
    // gave. An address that no call precedes (where the engine sent the program into its raise
    // routine) is the program's own place.
    std::uint64_t line_address(const dbg_frame& frame) const;

private:
    class stack_image;

    const std::vector<dbg_frame>& walk() const;
    std::vector<dbg_frame> shown(std::size_t from, std::uint64_t* next) const;
    bool context(CONTEXT& context) const;
    dbg_frame top(bool counting) const;
    bool follows_call(std::uint64_t address) const;
    bool own_frame(const dbg_frame& frame) const;
    // Steps to the caller of a frame of the program's own; false at the end of the stack.
    bool caller_by_frame_word(dbg_frame& frame, dbg_unwind_frame& registers, const stack_image& stack) const;
    // Appends the frames down to the next of the program's own; false when there is none.
    bool callers_by_unwinding(dbg_unwind_frame& registers, dbg_unwinder& unwinder, const stack_image& stack,
                              std::vector<dbg_frame>& walked) const;

    const dbg_target& target_;
};
