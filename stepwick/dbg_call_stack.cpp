// The call stack of a stopped program.
#include "dbg_call_stack.h"

#include "DebuggeeLayout.h"
#include "dbg_errors.h"
#include "dbg_target.h"

#include <atomic>

namespace {
std::atomic<bool> next_unstarted_is_four{true};
}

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
    if (word == kUnstartedCounted || word == kUnstarted)
        return context.Rsp + SW_FRAME_UNSTARTED_BASE;
    return context.Rbp;
}

// A saved frame pointer that is not above the current one, or cannot be read, ends the stack.
std::uint64_t dbg_call_stack::next_word(std::uint64_t word) const {
    if (word == 0)
        return 0;
    if (word <= kUnstarted) {
        CONTEXT context;
        return target_.read_context(context, CONTEXT_FULL) ? context.Rbp : 0;
    }
    try {
        auto saved = dbg_process_memory(target_.process()).read<std::uint64_t>(word + SW_FRAME_SAVED_FP);
        return saved > word ? saved : 0;
    } catch (const dbg_proc_acc_error&) {
        return 0;
    }
}

std::vector<dbg_frame> dbg_call_stack::frames(bool counting, std::uint64_t* next) const {
    std::vector<dbg_frame> walked;
    dbg_frame frame = top(counting);
    dbg_process_memory memory(target_.process());
    for (;;) {
        walked.push_back(frame);
        std::uint64_t word = next_word(frame.word);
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
