// A sampling profiler for the benchmarks under Wine, where no profiler of the host sees inside a
// Windows program: a thread stops the measured thread about every millisecond, walks its stack by
// the modules' unwind tables and keeps the return addresses, each with the step that was running.
// The samples are written as module names and offsets, to be resolved against the debug
// information outside Wine.
#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

namespace bench {

class SamplingProfiler {
public:
    // Samples the calling thread until the profiler is destroyed.
    SamplingProfiler();
    ~SamplingProfiler();
    SamplingProfiler(const SamplingProfiler&) = delete;
    SamplingProfiler& operator=(const SamplingProfiler&) = delete;

    // The step the following samples belong to; the text must outlive the profiler.
    void Step(const char* name) { step_.store(name); }
    // Ends the sampling.
    void Stop();
    // Writes one line per sample: the step, a tab, then "module+offset" per frame, innermost first.
    bool Write(const std::string& path) const;

private:
    struct Module {
        std::string name;
        DWORD64 base = 0, end = 0;
        const RUNTIME_FUNCTION* functions = nullptr;
        DWORD count = 0;
    };
    static constexpr int kDepth = 48;
    struct Sample {
        const char* step;
        int depth;
        DWORD64 frames[kDepth];
    };

    void LoadModules();
    const Module* ModuleOf(DWORD64 address) const;
    const RUNTIME_FUNCTION* FunctionOf(const Module& module, DWORD64 address) const;
    bool SkipToSystemCall(CONTEXT& context, DWORD64 from) const;
    int Walk(CONTEXT& context, DWORD64* frames) const;
    static DWORD WINAPI Run(void* self);

    HANDLE target_ = nullptr, thread_ = nullptr;
    DWORD64 stackLow_ = 0, stackHigh_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<const char*> step_{"start"};
    std::vector<Module> modules_;
    std::vector<Sample> samples_;
};

} // namespace bench
