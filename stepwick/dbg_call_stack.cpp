// The call stack of a stopped program.
#include "dbg_call_stack.h"

#include "DebuggeeLayout.h"
#include "dbg_call_length.h"
#include "dbg_class_lookup.h"
#include "dbg_errors.h"
#include "dbg_target.h"
#include "dbg_unwinder.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
constexpr std::uint16_t kExpandedCurrent = 0x20;
// Frames of code outside the program's routines passed in a row before the walk gives up.
constexpr std::size_t kLongestForeignRun = 256;

std::atomic<bool> next_unstarted_is_four{true};
} // namespace

// The stack from the stop thread's stack pointer to its top, read once: the walk takes its frame
// words from here and reads the program only for a top frame pointer outside it.
class dbg_call_stack::stack_image {
public:
    stack_image(HANDLE process, std::uint64_t stack_pointer) : process_(process), start_(stack_pointer) {
        constexpr std::uint64_t kLargest = 16 * 1024 * 1024;
        MEMORY_BASIC_INFORMATION region;
        if (stack_pointer == 0 ||
            VirtualQueryEx(process, reinterpret_cast<LPCVOID>(stack_pointer), &region, sizeof region) !=
                sizeof region ||
            region.State != MEM_COMMIT)
            return;
        std::uint64_t end = reinterpret_cast<std::uint64_t>(region.BaseAddress) + region.RegionSize;
        bytes_.resize(static_cast<std::size_t>(std::min(end - stack_pointer, kLargest)));
        SIZE_T done = 0;
        if (!ReadProcessMemory(process, reinterpret_cast<LPCVOID>(stack_pointer), bytes_.data(),
                               bytes_.size(), &done))
            done = 0;
        bytes_.resize(done);
    }
    bool contains(std::uint64_t address) const {
        return address >= start_ && address - start_ < bytes_.size();
    }
    bool read(std::uint64_t address, std::uint64_t& value) const {
        if (contains(address) && address - start_ + sizeof value <= bytes_.size()) {
            std::memcpy(&value, bytes_.data() + (address - start_), sizeof value);
            return true;
        }
        try {
            value = dbg_process_memory(process_).read<std::uint64_t>(address);
            return true;
        } catch (const dbg_proc_acc_error&) {
            return false;
        }
    }

private:
    HANDLE process_;
    std::uint64_t start_;
    std::vector<std::uint8_t> bytes_;
};

bool dbg_call_stack::context(CONTEXT& context) const {
    const dbg_stop_snapshot& snapshot = target_.snapshot();
    if (!snapshot.has_context)
        return false;
    context = snapshot.context;
    return true;
}

dbg_frame dbg_call_stack::top(bool counting) const {
    const dbg_thread* stopped = target_.stop_thread();
    if (target_.status() == dbg_exception && stopped != nullptr)
        return {stopped->exception_frame_word, stopped->exception_code_address};
    CONTEXT context;
    if (!this->context(context))
        return {0, 0};
    std::uint64_t ip = context.Rip;
    if (target_.routine_entry_of(ip) == ip) {
        bool four = !counting && next_unstarted_is_four.exchange(!next_unstarted_is_four.load());
        return {four ? kUnstarted : kUnstartedCounted, ip};
    }
    if (target_.in_runtime_range(ip))
        return {target_.in_first_runtime_range(ip) ? kFirstRange : kSecondRange, ip};
    return {target_.in_own_code(ip) ? context.Rbp : context.Rsp, ip};
}

bool dbg_call_stack::own_frame(const dbg_frame& frame) const {
    return (frame.word >= kUnstartedCounted && frame.word <= kUnstarted) || target_.in_own_code(frame.code);
}

std::uint64_t dbg_call_stack::base(std::uint64_t word) const {
    if (word < kUnstartedCounted || word > kUnstarted)
        return word;
    CONTEXT context;
    if (!this->context(context))
        return 0;
    if (unstarted(word))
        return context.Rsp + SW_FRAME_UNSTARTED_BASE;
    return context.Rbp;
}

namespace {
dbg_unwind_frame registers_of(const CONTEXT& context) {
    dbg_unwind_frame frame;
    const DWORD64 registers[16] = {context.Rax, context.Rcx, context.Rdx, context.Rbx,
                                   context.Rsp, context.Rbp, context.Rsi, context.Rdi,
                                   context.R8,  context.R9,  context.R10, context.R11,
                                   context.R12, context.R13, context.R14, context.R15};
    for (unsigned reg = 0; reg < 16; ++reg)
        frame.set(reg, registers[reg]);
    frame.rip = context.Rip;
    return frame;
}
} // namespace

// The caller of a frame of the program's own: its return address and saved frame pointer lie in
// the frame. A routine's caller is shown whatever it is; the frame word of one of the program's
// routines is its saved frame pointer, which ends the stack when it is not above the frame's, cannot
// be read or lies outside the stop thread's stack: the start-up code below the program's first
// routine keeps no frame pointer, so the register holds whatever it last held (a heap address,
// text). Code outside the program's routines has no frame pointer of its own to give: its frame
// word is its stack pointer, which no other frame shares.
bool dbg_call_stack::caller_by_frame_word(dbg_frame& frame, dbg_unwind_frame& registers,
                                          const stack_image& stack) const {
    std::uint64_t at = base(frame.word), saved = 0, code = 0;
    if (frame.word == 0 || at == 0 || !stack.read(at + SW_FRAME_RETURN, code))
        return false;
    if (frame.word <= kUnstarted) {
        CONTEXT context;
        saved = this->context(context) ? context.Rbp : 0;
    } else if (!stack.read(at + SW_FRAME_SAVED_FP, saved)) {
        return false;
    }
    registers = dbg_unwind_frame{};
    registers.rip = code;
    registers.set(dbg_unwind_frame::kRsp, at + SW_FRAME_RETURN + sizeof code);
    registers.set(dbg_unwind_frame::kRbp, saved);
    if (!target_.in_own_code(code)) {
        frame = {registers.rsp(), code};
        return true;
    }
    bool above = frame.word <= kUnstarted ? saved != 0 : saved > frame.word && stack.contains(saved);
    frame = {saved, code};
    return above;
}

// Code outside the program's routines (a C routine, a system library, a wait) need not keep a
// frame pointer: its frames are unwound by their images' tables down to the next routine of the
// program, whose frame pointer the unwinding restores. Frames below which no routine of the
// program lies are left out.
bool dbg_call_stack::callers_by_unwinding(dbg_unwind_frame& registers, dbg_unwinder& unwinder,
                                          const stack_image& stack, std::vector<dbg_frame>& walked) const {
    dbg_unwinder::stack_reader read = [&stack](std::uint64_t address, std::uint64_t& value) {
        return stack.read(address, value);
    };
    std::vector<dbg_frame> passed;
    for (std::size_t n = 0; n < kLongestForeignRun; ++n) {
        if (!unwinder.unwind(registers, read) || !stack.contains(registers.rsp()))
            return false;
        if (target_.in_own_code(registers.rip)) {
            std::uint64_t word = registers.registers[dbg_unwind_frame::kRbp];
            if (!registers.knows(dbg_unwind_frame::kRbp) || word <= registers.rsp() || !stack.contains(word))
                return false;
            walked.insert(walked.end(), passed.begin(), passed.end());
            walked.push_back({word, registers.rip});
            return true;
        }
        passed.push_back({registers.rsp(), registers.rip});
    }
    return false;
}

// The whole stack, walked once for the stop. Another program may end the stop's thread while the
// program is stopped, and its stack with it: then there is none.
const std::vector<dbg_frame>& dbg_call_stack::walk() const {
    target_.stop_thread_lives();
    dbg_stop_snapshot& snapshot = target_.snapshot();
    if (snapshot.walked)
        return snapshot.frames;
    snapshot.walked = true;
    std::vector<dbg_frame>& walked = snapshot.frames;
    CONTEXT context;
    bool has_context = this->context(context);
    if (!has_context && target_.stop_thread() == nullptr)
        return walked;
    stack_image stack(target_.process(), has_context ? context.Rsp : 0);
    dbg_unwinder& unwinder = target_.unwinder();
    unwinder.prepare(target_.process(), target_.images());
    dbg_frame frame = top(true);
    dbg_unwind_frame registers;
    if (has_context && frame.code == context.Rip)
        registers = registers_of(context);
    walked.push_back(frame);
    for (;;) {
        if (own_frame(frame)) {
            if (!caller_by_frame_word(frame, registers, stack))
                break;
            walked.push_back(frame);
        } else if (callers_by_unwinding(registers, unwinder, stack, walked)) {
            frame = walked.back();
        } else {
            break;
        }
    }
    return walked;
}

std::vector<dbg_frame> dbg_call_stack::shown(std::size_t from, std::uint64_t* next) const {
    const std::vector<dbg_frame>& walked = walk();
    std::size_t end = std::min(walked.size(), from + kMaxFrames);
    std::vector<dbg_frame> frames(walked.begin() + static_cast<std::ptrdiff_t>(std::min(from, end)),
                                  walked.begin() + static_cast<std::ptrdiff_t>(end));
    if (next != nullptr)
        *next = end < walked.size() ? walked[end].word : 0;
    return frames;
}

std::vector<dbg_frame> dbg_call_stack::frames(bool counting, std::uint64_t* next) const {
    std::vector<dbg_frame> frames = shown(0, next);
    if (!frames.empty() && unstarted(frames[0].word))
        frames[0].word = top(counting).word;
    return frames;
}

std::vector<dbg_frame> dbg_call_stack::frames_after(const dbg_frame& last, std::uint64_t* next) const {
    const std::vector<dbg_frame>& walked = walk();
    for (std::size_t i = 0; i < walked.size(); ++i) {
        bool same_word =
            walked[i].word == last.word || (i == 0 && unstarted(walked[i].word) && unstarted(last.word));
        if (same_word && walked[i].code == last.code)
            return shown(i + 1, next);
    }
    *next = 0;
    return {};
}

dbg_frame dbg_call_stack::first_caller(const std::function<bool(std::uint64_t code)>& accepts) const {
    const std::vector<dbg_frame>& walked = walk();
    for (std::size_t i = 1; i < walked.size(); ++i)
        if (accepts(walked[i].code))
            return walked[i];
    return {0, 0};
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
    if (frame.word != kFirstRange) {
        auto& descriptors = target_.snapshot().descriptors;
        auto known = descriptors.find(frame.code);
        if (known != descriptors.end())
            return known->second;
        return descriptors[frame.code] = target_.routine_descriptor_at(frame.code);
    }
    CONTEXT context;
    if (!this->context(context))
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
    bool is_top =
        frame.code == top.code && (frame.word == top.word || (unstarted(frame.word) && unstarted(top.word)));
    const dbg_thread* stopped = target_.stop_thread();
    bool exception = target_.status() == dbg_exception && stopped != nullptr;
    if (exception && frame.word == stopped->raised_from_word && frame.code == stopped->raised_from_code)
        return frame.code;
    if (is_top && !(exception && stopped->raised_by_call))
        return frame.code;
    return follows_call(frame.code) ? frame.code - 1 : frame.code;
}

// Code that cannot be read is taken as a return address, the common case.
bool dbg_call_stack::follows_call(std::uint64_t address) const {
    constexpr std::size_t kLongestCall = 8; // REX, opcode, ModR/M, SIB and a 4-byte displacement
    auto& known = target_.snapshot().follows_call;
    auto found = known.find(address);
    if (found != known.end())
        return found->second;
    std::uint8_t before[kLongestCall];
    try {
        dbg_process_memory(target_.process()).read(address - kLongestCall, before, sizeof before);
    } catch (const dbg_proc_acc_error&) {
        return known[address] = true;
    }
    return known[address] = dbg_ends_with_call(before, sizeof before);
}
