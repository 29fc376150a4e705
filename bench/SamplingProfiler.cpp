/*
 * Records where the constructing thread spends its time, using a second thread that repeatedly
 * suspends it, walks its stack and resumes it. Run drives the loop and Walk turns registers into
 * addresses with the help of the module list. That list and the samples have no lock, so Stop must
 * join the sampling thread before Write reads them.
 */
#include "SamplingProfiler.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// The samples are kept in memory taken before sampling starts: the stopped thread may hold the
// heap's lock.
constexpr std::size_t kCapacity = 40000;

// The thread information block lies at the start of the TEB. It is the caller's own, so the stack
// bounds must be read on the measured thread.
NT_TIB* ThreadBlock() {
    return reinterpret_cast<NT_TIB*>(NtCurrentTeb());
}

} // namespace

SamplingProfiler::SamplingProfiler() {
    // GetCurrentThread returns a pseudo handle that means whichever thread uses it; the duplicate
    // keeps naming this one when the sampling thread suspends it.
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &target_, THREAD_ALL_ACCESS,
                    FALSE, 0);
    stackLow_ = reinterpret_cast<DWORD64>(ThreadBlock()->StackLimit);
    stackHigh_ = reinterpret_cast<DWORD64>(ThreadBlock()->StackBase);
    samples_.reserve(kCapacity);
    LoadModules();
    thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    SetThreadPriority(thread_, THREAD_PRIORITY_HIGHEST);
}

SamplingProfiler::~SamplingProfiler() {
    Stop();
    if (target_)
        CloseHandle(target_);
}

void SamplingProfiler::Stop() {
    // The thread finishes its current tick, including ResumeThread, before the wait returns. A
    // second call, as from the destructor, finds thread_ null and does nothing more.
    stop_ = true;
    if (thread_) {
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
}

void SamplingProfiler::LoadModules() {
    HMODULE handles[512];
    DWORD needed = 0;
    if (!EnumProcessModules(GetCurrentProcess(), handles, sizeof handles, &needed))
        return;
    std::vector<Module> modules;
    // needed counts the bytes for all modules and can exceed the array, so the loop is capped at
    // its 512 entries.
    for (DWORD i = 0; i < std::min<DWORD>(needed / sizeof(HMODULE), 512); ++i) {
        MODULEINFO info{};
        char name[MAX_PATH] = "";
        if (!GetModuleInformation(GetCurrentProcess(), handles[i], &info, sizeof info))
            continue;
        GetModuleBaseNameA(GetCurrentProcess(), handles[i], name, sizeof name);
        Module module;
        module.name = name;
        module.base = reinterpret_cast<DWORD64>(info.lpBaseOfDll);
        module.end = module.base + info.SizeOfImage;
        auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module.base);
        auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(module.base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXCEPTION];
        module.functions = reinterpret_cast<const RUNTIME_FUNCTION*>(module.base + table.VirtualAddress);
        // Without an exception table the count is 0, and FunctionOf then returns null for every
        // address in the module.
        module.count = table.VirtualAddress ? table.Size / sizeof(RUNTIME_FUNCTION) : 0;
        modules.push_back(module);
    }
    modules_.swap(modules);
}

const SamplingProfiler::Module* SamplingProfiler::ModuleOf(DWORD64 address) const {
    for (const Module& module : modules_)
        if (address >= module.base && address < module.end)
            return &module;
    return nullptr;
}

// Relies on the table being sorted by BeginAddress. With functions 0x1000-0x1040 and
// 0x1080-0x10C0, offset 0x1090 steps back to the second; 0x1050 steps back to the first, lies past
// its end and gives null.
const RUNTIME_FUNCTION* SamplingProfiler::FunctionOf(const Module& module, DWORD64 address) const {
    DWORD rva = static_cast<DWORD>(address - module.base);
    const RUNTIME_FUNCTION* end = module.functions + module.count;
    const RUNTIME_FUNCTION* found =
        std::upper_bound(module.functions, end, rva,
                         [](DWORD value, const RUNTIME_FUNCTION& f) { return value < f.BeginAddress; });
    if (found == module.functions)
        return nullptr;
    --found;
    return rva < found->EndAddress ? found : nullptr;
}

// A window procedure called back from a system call runs on the stack below the call's own
// frame, whose return address into the system-call stubs is found by searching up the stack.
bool SamplingProfiler::SkipToSystemCall(CONTEXT& context, DWORD64 from) const {
    const Module* stubs = nullptr;
    for (const Module& module : modules_)
        if (_stricmp(module.name.c_str(), "win32u.dll") == 0)
            stubs = &module;
    if (!stubs)
        return false;
    // Looks at 8-byte slots over at most 64 KB and never reads past the stack's base.
    for (DWORD64 at = from; at + 8 <= stackHigh_ && at < from + 0x10000; at += 8) {
        DWORD64 value = *reinterpret_cast<DWORD64*>(at);
        if (value > stubs->base + 0x1000 && value < stubs->end) {
            context.Rip = value;
            // Leaves the stack pointer as if the return address had just been popped.
            context.Rsp = at + 8;
            return true;
        }
    }
    return false;
}

// Changes context in place, one caller at a time. The first frame is the interrupted instruction,
// the later ones return addresses, at most kDepth in all.
int SamplingProfiler::Walk(CONTEXT& context, DWORD64* frames) const {
    int depth = 0;
    DWORD64 lastRsp = context.Rsp;
    while (depth < kDepth) {
        const Module* module = ModuleOf(context.Rip);
        if (!module || context.Rsp < stackLow_ || context.Rsp >= stackHigh_) {
            // The search starts from the last good stack pointer, since the current one may
            // already be out of range.
            if (!SkipToSystemCall(context, lastRsp))
                break;
            continue;
        }
        lastRsp = context.Rsp;
        frames[depth++] = context.Rip;
        const RUNTIME_FUNCTION* function = FunctionOf(*module, context.Rip);
        if (!function) {
            if (context.Rsp + 8 > stackHigh_)
                break;
            // A function without unwind data is taken as a leaf that hasn't moved the stack
            // pointer, so its return address is on top.
            context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
            context.Rsp += 8;
            continue;
        }
        void* handlerData = nullptr;
        DWORD64 establisher = 0;
        // Replaces the registers in context with the caller's; no exception handler is run.
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, module->base, context.Rip,
                         const_cast<RUNTIME_FUNCTION*>(function), &context, &handlerData, &establisher,
                         nullptr);
    }
    return depth;
}

DWORD WINAPI SamplingProfiler::Run(void* self) {
    auto* profiler = static_cast<SamplingProfiler*>(self);
    for (int tick = 1; !profiler->stop_ && profiler->samples_.size() < kCapacity; ++tick) {
        Sleep(2);
        // Picks up modules loaded since, about every half second (256 ticks of 2 ms). It
        // allocates, so it must come before the suspension.
        if (tick % 256 == 0)
            profiler->LoadModules();
        // After a failed suspension there is nothing to resume, so the tick is skipped.
        if (SuspendThread(profiler->target_) == static_cast<DWORD>(-1))
            continue;
        CONTEXT context{};
        context.ContextFlags = CONTEXT_FULL;
        if (GetThreadContext(profiler->target_, &context)) {
            Sample sample;
            sample.step = profiler->step_.load();
            sample.depth = profiler->Walk(context, sample.frames);
            // Fits in the reserved memory because the loop ends at kCapacity samples.
            profiler->samples_.push_back(sample);
        }
        ResumeThread(profiler->target_);
    }
    return 0;
}

// Names come from the last module list: base 0x140000000 and frame 0x140001234 give "+1234" after
// the name. An address in no listed module is written as "?" with its full value.
bool SamplingProfiler::Write(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    for (const Sample& sample : samples_) {
        std::fprintf(file, "%s\t", sample.step);
        for (int i = 0; i < sample.depth; ++i) {
            const Module* module = ModuleOf(sample.frames[i]);
            std::fprintf(file, "%s+%llx;", module ? module->name.c_str() : "?",
                         static_cast<unsigned long long>(sample.frames[i] - (module ? module->base : 0)));
        }
        std::fprintf(file, "\n");
    }
    // Buffered text may first fail to reach the disk here, so the close decides the result.
    return std::fclose(file) == 0;
}

} // namespace bench
