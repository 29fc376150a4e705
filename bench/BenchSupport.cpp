/*
 * Small helpers over Win32 that share no state beyond the window class registered once. The size
 * and memory figures turn a failed query into 0, and RunSelf turns a failed start into false, so
 * callers see no error code.
 */
#include "BenchSupport.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>

namespace bench {

double FileMegabytes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes, or 4096 MB.
    return (static_cast<double>(data.nFileSizeHigh) * 4294967296.0 + data.nFileSizeLow) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool RunSelf(const std::string& arguments) {
    char program[MAX_PATH];
    if (!GetModuleFileNameA(nullptr, program, sizeof program))
        return false;
    // The quoted path goes first so that the child finds the given arguments from argv[1] on, even
    // when the path has spaces.
    std::string command = Quoted(program) + " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so an exit code that can't be read doesn't count as success.
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code == 0;
}

// Sorts its own copy and needs at least one value: {3, 1, 2} gives 2, {4, 1, 3, 2} gives (2 + 3) /
// 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace {

LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

const char* FloorWindowClass() {
    static const char* const name = [] {
        WNDCLASSA cls{};
        cls.lpfnWndProc = FloorProcedure;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // Windows takes a system colour as a class brush when its index is passed plus one.
        cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        cls.lpszClassName = "FloorForm";
        RegisterClassA(&cls);
        return cls.lpszClassName;
    }();
    return name;
}

} // namespace bench
