// Software breakpoints and their lists.
#include "dbg_breakpoint.h"

#include "dbg_target.h"

namespace {
constexpr int kContextFull = CONTEXT_FULL; // the x64 definition
}

// remove() gets no thread here, so it falls back on the target's stop thread; the target must
// therefore outlive its breakpoints.
dbg_breakpoint::~dbg_breakpoint() {
    remove();
    target_.forget_carried(this);
}

bool dbg_breakpoint::plant() {
    if (planted())
        return true;
    HANDLE process = target_.process();
    std::uint8_t saved = 0;
    SIZE_T done = 0;
    auto* at = reinterpret_cast<void*>(address_);
    if (!ReadProcessMemory(process, at, &saved, 1, &done) || done != 1)
        return false;
    if (!WriteProcessMemory(process, at, &kInstruction, 1, &done) || done != 1)
        return false;
    if (!FlushInstructionCache(process, at, 1))
        return false;
    // Storing a byte other than 0xCC is what marks the breakpoint as planted, so a failed read or
    // write above leaves it unplanted.
    saved_ = saved;
    return true;
}

bool dbg_breakpoint::remove(HANDLE thread) {
    if (!planted())
        return true;
    HANDLE process = target_.process();
    std::uint8_t current = 0;
    SIZE_T done = 0;
    auto* at = reinterpret_cast<void*>(address_);
    if (!ReadProcessMemory(process, at, &current, 1, &done) || done != 1 || current != kInstruction)
        return false;
    if (!WriteProcessMemory(process, at, &saved_, 1, &done) || done != 1)
        return false;
    FlushInstructionCache(process, at, 1);
    // Back to the unplanted mark before the thread is touched: a false from the calls below means
    // the rewinding failed, not that the code byte is still covered.
    saved_ = kInstruction;
    if (thread == nullptr)
        thread = target_.stop_thread_handle();
    if (thread == nullptr)
        return true;
    alignas(16) CONTEXT context{};
    context.ContextFlags = kContextFull;
    if (!GetThreadContext(thread, &context))
        return false;
    // The processor stops one byte past the breakpoint instruction: for a breakpoint at 0x1000 Rip
    // is 0x1001 and goes back to 0x1000, so that the restored instruction runs from its first
    // byte. Any other Rip is left as it is.
    if (context.Rip - 1 == address_) {
        context.Rip = address_;
        return SetThreadContext(thread, &context) != 0;
    }
    return true;
}

// Reads the exception member of the event's union without testing the event code, so callers must
// pass an exception event.
bool dbg_breakpoint::hits(const DEBUG_EVENT& event, DWORD process_id, std::uint64_t stack_pointer) const {
    if (event.dwProcessId != process_id ||
        reinterpret_cast<std::uint64_t>(event.u.Exception.ExceptionRecord.ExceptionAddress) != address_)
        return false;
    // The stack grows down, so a deeper recursive call reaching the same address has a lower stack
    // pointer and does not count. With a bound of 0x1000, 0x1000 itself is no hit but 0x1008 is.
    if (kind_ == dbg_bp_return)
        return stack_bound_ < stack_pointer;
    // Unlike the return kind, a stack pointer equal to the bound counts, and a bound of 0 accepts
    // every depth.
    if (kind_ == dbg_bp_step_over)
        return stack_bound_ == 0 || stack_pointer >= stack_bound_;
    return true;
}

bool dbg_breakpoint_list::add(std::uint64_t address, std::uint64_t stack_bound, int kind) {
    for (auto& slot : slots_) {
        if (slot)
            continue;
        slot = std::make_unique<dbg_breakpoint>(target_, address, stack_bound, kind);
        if (slot->plant())
            return true;
        slot.reset();
        return false;
    }
    return false;
}

dbg_breakpoint* dbg_breakpoint_list::find(std::uint64_t address) const {
    for (const auto& slot : slots_)
        if (slot && slot->address() == address)
            return slot.get();
    return nullptr;
}

bool dbg_breakpoint_list::holds_kind(int kind) const {
    for (const auto& slot : slots_)
        if (slot && slot->kind() == kind)
            return true;
    return false;
}

// The lowest matching slot wins; one whose stack bound rejects the event is passed over. The list
// keeps ownership of the result.
dbg_breakpoint* dbg_breakpoint_list::find_hit(const DEBUG_EVENT& event, DWORD process_id,
                                              std::uint64_t stack_pointer) const {
    for (const auto& slot : slots_)
        if (slot && slot->hits(event, process_id, stack_pointer))
            return slot.get();
    return nullptr;
}

bool dbg_breakpoint_list::remove(std::uint64_t address) {
    for (auto& slot : slots_) {
        if (slot && slot->address() == address) {
            slot.reset();
            return true;
        }
    }
    return false;
}

void dbg_breakpoint_list::clear() {
    for (auto& slot : slots_)
        slot.reset();
}
