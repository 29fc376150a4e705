// The call stack of a stopped program.
#include "dbg_call_stack.h"

#include "DebuggeeLayout.h"
#include "dbg_call_length.h"
#include "dbg_class_lookup.h"
#include "dbg_errors.h"
#include "dbg_target.h"

#include <atomic>

namespace {
constexpr std::uint16_t kExpandedCurrent = 0x20;

std::atomic<bool> next_unstarted_is_four{true};
} // namespace

dbg_frame dbg_call_stack::top(bool counting) const {
    const dbg_thread* main = target_.main_thread();
    if (target_.status() == dbg_exception && main != nullptr)
        return {main->exception_frame_word, main->exception_code_address};
    CONTEXT context;
    if (!target_.read_context(context, CONTEXT_FULL))
        return {0, 0};
    std::uint64_t ip = context.Rip;
    if (target_.routine_entry_of(ip) == ip) {
        bool four = !counting && next_unstarted_is_four.exchange(!next_unstarted_is_four.load());
        return {four ? kUnstarted : kUnstartedCounted, ip};
    }
    if (target_.in_runtime_range(ip))
        return {target_.in_first_runtime_range(ip) ? kFirstRange : kSecondRange, ip};
    return {context.Rbp, ip};
}

std::uint64_t dbg_call_stack::base(std::uint64_t word) const {
    if (word < kUnstartedCounted || word > kUnstarted)
        return word;
    CONTEXT context;
    if (!target_.read_context(context, CONTEXT_FULL))
        return 0;
    if (unstarted(word))
        return context.Rsp + SW_FRAME_UNSTARTED_BASE;
    return context.Rbp;
}

// The committed reservation of the program's memory that holds the address; 0 for none.
std::uint64_t dbg_call_stack::reservation_of(std::uint64_t address) const {
    MEMORY_BASIC_INFORMATION info;
    if (VirtualQueryEx(target_.process(), reinterpret_cast<LPCVOID>(address), &info, sizeof info) !=
            sizeof info ||
        info.State != MEM_COMMIT)
        return 0;
    return reinterpret_cast<std::uint64_t>(info.AllocationBase);
}

// A saved frame pointer that is not above the current one, cannot be read or lies outside the
// main thread's stack ends the stack: the start-up code below the program's first routine keeps
// no frame pointer, so the register holds whatever it last held (a heap address, text).
std::uint64_t dbg_call_stack::next_word(std::uint64_t word, std::uint64_t stack) const {
    if (word == 0)
        return 0;
    if (word <= kUnstarted) {
        CONTEXT context;
        return target_.read_context(context, CONTEXT_FULL) ? context.Rbp : 0;
    }
    try {
        auto saved = dbg_process_memory(target_.process()).read<std::uint64_t>(word + SW_FRAME_SAVED_FP);
        return saved > word && reservation_of(saved) == stack ? saved : 0;
    } catch (const dbg_proc_acc_error&) {
        return 0;
    }
}

std::vector<dbg_frame> dbg_call_stack::frames(bool counting, std::uint64_t* next) const {
    std::vector<dbg_frame> walked;
    dbg_frame frame = top(counting);
    dbg_process_memory memory(target_.process());
    CONTEXT context;
    std::uint64_t stack = target_.read_context(context, CONTEXT_CONTROL) ? reservation_of(context.Rsp) : 0;
    for (;;) {
        walked.push_back(frame);
        std::uint64_t word = next_word(frame.word, stack);
        if (next != nullptr)
            *next = word;
        if (word == 0 || walked.size() == kMaxFrames)
            break;
        try {
            frame = {word, memory.read<std::uint64_t>(base(frame.word) + SW_FRAME_RETURN)};
        } catch (const dbg_proc_acc_error&) {
            if (next != nullptr)
                *next = 0;
            break;
        }
    }
    return walked;
}

std::uint64_t dbg_call_stack::current(const dbg_frame& frame) const {
    std::uint64_t at = base(frame.word);
    if (at == 0 || !target_.in_code(frame.code))
        return 0;
    return dbg_process_memory(target_.process()).read<std::uint64_t>(at + SW_FRAME_CURRENT);
}

std::uint64_t dbg_call_stack::value_address(std::uint64_t base, int offset, bool result) const {
    if (result && unstarted(base))
        throw dbg_proc_acc_error{};
    std::uint64_t at = this->base(base);
    if (at == 0)
        throw dbg_proc_acc_error{};
    return at + static_cast<std::int64_t>(offset);
}

std::uint64_t dbg_call_stack::routine(const dbg_frame& frame) const {
    if (frame.word != kFirstRange)
        return target_.routine_descriptor_at(frame.code);
    CONTEXT context;
    if (!target_.read_context(context, CONTEXT_FULL))
        return 0;
    dbg_process_memory memory(target_.process());
    if (memory.read<std::uint8_t>(context.Rip) == SW_RTFRAME_PUSH_RBX)
        return memory.read<std::uint64_t>(context.Rsp + SW_RTFRAME_STACK_DESCRIPTOR);
    return memory.read<std::uint64_t>(context.Rbx + SW_RTFRAME_RBX_DESCRIPTOR);
}

// In the first run-time range only a routine that runs on an expanded Current counts as one.
bool dbg_call_stack::expanded_current(const dbg_frame& frame) const {
    if (frame.word != kFirstRange && !target_.in_routine_range(frame.code))
        return false;
    std::uint64_t routine = this->routine(frame);
    if (routine == 0)
        return false;
    auto flags = dbg_process_memory(target_.process()).read<std::uint16_t>(routine + SW_ROUTINE_FLAGS);
    return frame.word == kFirstRange ? flags == kExpandedCurrent : (flags & kExpandedCurrent) != 0;
}

// The second run-time range serves the object the top frame holds; the first serves a routine,
// whose class stands for Current.
const dbg_class_descriptor* dbg_call_stack::current_class(const dbg_frame& frame) const {
    dbg_process_memory memory(target_.process());
    if (frame.word == kSecondRange)
        return dbg_class_of(target_, memory.read<std::uint64_t>(base(kSecondRange) + SW_FRAME_CURRENT));
    if (frame.word != kFirstRange && !expanded_current(frame))
        return dbg_class_of(target_, current(frame));
    std::uint64_t routine = this->routine(frame);
    if (routine == 0)
        return nullptr;
    return dbg_class_at(target_, memory.read<std::uint64_t>(routine + SW_ROUTINE_CLASS));
}

std::uint64_t dbg_call_stack::line_address(const dbg_frame& frame) const {
    if (frame.code == 0)
        return 0;
    dbg_frame top = this->top(true);
    bool is_top = frame.word == top.word || (unstarted(frame.word) && unstarted(top.word));
    const dbg_thread* main = target_.main_thread();
    bool raised = target_.status() == dbg_exception && main != nullptr && main->raised_by_call;
    if (is_top && !raised)
        return frame.code;
    return follows_call(frame.code) ? frame.code - 1 : frame.code;
}

// Code that cannot be read is taken as a return address, the common case.
bool dbg_call_stack::follows_call(std::uint64_t address) const {
    constexpr std::size_t kLongestCall = 8; // REX, opcode, ModR/M, SIB and a 4-byte displacement
    std::uint8_t before[kLongestCall];
    try {
        dbg_process_memory(target_.process()).read(address - kLongestCall, before, sizeof before);
    } catch (const dbg_proc_acc_error&) {
        return true;
    }
    return dbg_ends_with_call(before, sizeof before);
}
