// Software breakpoints: the one-byte breakpoint instruction written over the first byte of an
// instruction of the debugged program, and the fixed-size lists a target keeps them in.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

class dbg_target;

enum dbg_breakpoint_kind : int { dbg_bp_plain = 0, dbg_bp_return = 1, dbg_bp_step_over = 2 };

class dbg_breakpoint {
public:
    static constexpr std::uint8_t kInstruction = 0xCC;

    dbg_breakpoint(dbg_target& target, std::uint64_t address, std::uint64_t stack_bound, int kind)
        : target_(target), address_(address), stack_bound_(stack_bound), kind_(kind) {}
    dbg_breakpoint(const dbg_breakpoint&) = delete;
    dbg_breakpoint& operator=(const dbg_breakpoint&) = delete;
    // Destroying a breakpoint takes it out of the code first.
    ~dbg_breakpoint();

    std::uint64_t address() const { return address_; }
    int kind() const { return kind_; }
    bool planted() const { return saved_ != kInstruction; }
    // Writes the breakpoint instruction, keeping the byte it covers.
    bool plant();
    // Writes the covered byte back and, when the thread (the target's stop thread when none is
    // given) has just executed the breakpoint, rewinds its instruction pointer onto the covered
    // instruction. A code byte that is no longer the breakpoint instruction is left alone and the
    // breakpoint stays marked as planted.
    bool remove(HANDLE thread = nullptr);
    // Whether the last debug event is this breakpoint's exception, given the stack pointer of the
    // event's thread for the kinds bound to a stack depth.
    bool hits(const DEBUG_EVENT& event, DWORD process_id, std::uint64_t stack_pointer) const;

private:
    dbg_target& target_;
    std::uint64_t address_;
    std::uint64_t stack_bound_;
    std::uint8_t saved_ = kInstruction;
    int kind_;
};

class dbg_breakpoint_list {
public:
    static constexpr std::size_t kSlots = 100;

    explicit dbg_breakpoint_list(dbg_target& target) : target_(target) {}

    // Creates and plants a breakpoint in the first free slot; false, and nothing kept, when all
    // 100 slots are taken or the breakpoint cannot be planted.
    bool add(std::uint64_t address, std::uint64_t stack_bound, int kind);
    dbg_breakpoint* find(std::uint64_t address) const;
    bool holds_kind(int kind) const;
    dbg_breakpoint* find_hit(const DEBUG_EVENT& event, DWORD process_id, std::uint64_t stack_pointer) const;
    // Takes the breakpoint at the address out of the code and destroys it; false when none is there.
    bool remove(std::uint64_t address);
    // Destroys every breakpoint, which takes it out of the code.
    void clear();

private:
    dbg_target& target_;
    std::array<std::unique_ptr<dbg_breakpoint>, kSlots> slots_;
};
