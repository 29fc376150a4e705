// Reading a deep call stack against a step: the engine's test debuggee stopped 300 calls deep in
// its recursion, a front end that after each step reads the frame count, the stack and the file,
// line and routine of the 100 frames shown, as a call-stack view refreshed at every stop does.
// Then a breakpoint added and removed while the debuggee runs against the same while it is
// stopped, as a front end setting breakpoints on a running program does.
// Prints the median of each in milliseconds and their ratios.
#include "BenchSupport.h"
#include "stepwick.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 40;
constexpr DWORD kWaitMs = 30000;
constexpr const char* kDepth = "recursion 300";
constexpr int kDeepestLine = 45; // factorial's return, first reached in the deepest activation
constexpr int kBreakpointRounds = 50;
constexpr int kUnreachedLine = 11; // divide's first line in second_class.e, which spin never reaches

// A message-only window of the system's own class: the engine's notifications wait in its queue.
class Notifications {
public:
    Notifications()
        : window_(CreateWindowExA(0, "Message", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
    }
    ~Notifications() { DestroyWindow(window_); }
    HWND window() const { return window_; }

    // The notification, or false when the time is over first.
    bool wait_for(WPARAM code) {
        UINT_PTR timer = SetTimer(window_, 1, kWaitMs, nullptr);
        MSG message;
        bool arrived = false;
        while (!arrived && GetMessageA(&message, window_, 0, 0) > 0 && message.message != WM_TIMER)
            arrived = message.message == WM_COMMAND && message.wParam == code;
        KillTimer(window_, timer);
        return arrived;
    }

private:
    HWND window_;
};

std::string debuggee_path() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string own(path, length);
    return own.substr(0, own.find_last_of('\\') + 1) + "swdebuggee.exe";
}

double milliseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What a call-stack view reads at a stop; false when the stack is not the deep one.
bool read_stack_view(dbg_target* target) {
    dbg_frame frames[DBG_STACK_FRAMES];
    int count = dbg_get_stack_frames_count(target);
    dbg_get_stack(target, frames);
    bool named = true;
    for (int i = 0; i < count; ++i) {
        named = file_by_bp(target, &frames[i]) != nullptr && named;
        named = line_by_bp(target, &frames[i]) > 0 && named;
        named = routine_name(target, &frames[i]) != nullptr && named;
    }
    return count == DBG_STACK_FRAMES && named;
}

// The median time of a breakpoint's addition and of its removal, in milliseconds; false when one
// of them failed.
bool time_breakpoints(dbg_target* target, double& add, double& remove) {
    std::vector<double> adds, removes;
    for (int round = 0; round < kBreakpointRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        if (breakpoint_add(target, "second_class.e", kUnreachedLine) != 1)
            return false;
        adds.push_back(milliseconds_since(start));
        start = std::chrono::steady_clock::now();
        if (breakpoint_remove(target, "second_class.e", kUnreachedLine) != 1)
            return false;
        removes.push_back(milliseconds_since(start));
    }
    add = bench::Median(adds);
    remove = bench::Median(removes);
    return true;
}

// Breakpoints of a program that runs (it spins) against one held at a break.
int bench_breakpoints(Notifications& notifications) {
    dbg_target* target = init(debuggee_path().c_str(), "spin", nullptr, 0, 1, 0);
    if (target == nullptr) {
        std::printf("the spinning debuggee did not start\n");
        return 1;
    }
    program_go(target);
    double running_add = 0, running_remove = 0, stopped_add = 0, stopped_remove = 0;
    bool timed = time_breakpoints(target, running_add, running_remove);
    timed = timed && break_(target) == 1 && notifications.wait_for(dbg_notify_stopped) &&
            time_breakpoints(target, stopped_add, stopped_remove);
    terminate(target);
    if (!timed) {
        std::printf("a breakpoint of the spinning debuggee did not go in or out\n");
        return 1;
    }
    std::printf("%-48s %9.2f ms\n", "breakpoint added, program stopped", stopped_add);
    std::printf("%-48s %9.2f ms\n", "breakpoint added, program running", running_add);
    std::printf("%-48s %9.2f\n", "added running / stopped", running_add / stopped_add);
    std::printf("%-48s %9.2f ms\n", "breakpoint removed, program stopped", stopped_remove);
    std::printf("%-48s %9.2f ms\n", "breakpoint removed, program running", running_remove);
    std::printf("%-48s %9.2f\n", "removed running / stopped", running_remove / stopped_remove);
    return 0;
}

} // namespace

int main() {
    SetEnvironmentVariableA("IOSHELL_LOG", "NUL"); // the program's debug strings are no figures
    Notifications notifications;
    if (notifications.window() == nullptr) {
        std::printf("no window for the notifications\n");
        return 1;
    }
    dbg_set_wrapper(nullptr, notifications.window());
    dbg_target* target = init(debuggee_path().c_str(), kDepth, nullptr, 0, 1, 0);
    if (target == nullptr) {
        std::printf("the debuggee did not start: %s\n", get_last_string() ? get_last_string() : "");
        return 1;
    }
    if (breakpoint_add(target, "root_class.e", kDeepestLine) != 1) {
        std::printf("no breakpoint at root_class.e %d\n", kDeepestLine);
        return 1;
    }
    program_go(target);
    if (!notifications.wait_for(dbg_notify_stopped) || breakpoint_clear_all(target) != 1) {
        std::printf("the debuggee did not stop 300 calls deep\n");
        return 1;
    }
    std::vector<double> steps, reads;
    for (int round = 0; round < kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        program_step_over(target);
        if (!notifications.wait_for(dbg_notify_stopped)) {
            std::printf("step %d did not stop\n", round);
            return 1;
        }
        steps.push_back(milliseconds_since(start));
        start = std::chrono::steady_clock::now();
        if (!read_stack_view(target)) {
            std::printf("the stack at step %d is not 100 frames with names and lines\n", round);
            return 1;
        }
        reads.push_back(milliseconds_since(start));
    }
    terminate(target);
    double step = bench::Median(steps), read = bench::Median(reads);
    std::printf("%-48s %9.2f ms\n", "step over, 300 calls deep", step);
    std::printf("%-48s %9.2f ms\n", "100-frame stack with files, lines and routines", read);
    std::printf("%-48s %9.2f\n", "stack read / step", read / step);
    return bench_breakpoints(notifications);
}
