// Stand-in for the Halvern workbench HVMAIN.EXE. It appends its command line to the file named by
// the environment variable HVMAIN_LOG and then follows its arguments in order:
//   -status TEXT   sets the status line of the logo window (waits for the window up to 5 s)
//   -signal MS     waits MS milliseconds, then broadcasts "KillLogoMessage"
// Any other argument is ignored; without instructions it stays silent and ends.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr DWORD kWindowWaitMs = 5000;

void Log(const char* format, ...) {
    char path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA("HVMAIN_LOG", path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return;
    FILE* file = std::fopen(path, "a");
    if (!file)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
    std::fclose(file);
}

HWND WaitForLogoWindow() {
    const ULONGLONG end = GetTickCount64() + kWindowWaitMs;
    HWND window;
    while (!(window = FindWindowA("VurLogoClass", nullptr)) && GetTickCount64() < end)
        Sleep(20);
    return window;
}

void SetStatus(const char* text) {
    HWND window = WaitForLogoWindow();
    if (!window) {
        Log("status no window");
        return;
    }
    const LRESULT answer = SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    Log("status answered %lld caption %d", static_cast<long long>(answer), GetWindowTextLengthA(window));
}

void Signal(const char* delay) {
    Sleep(static_cast<DWORD>(std::strtoul(delay, nullptr, 10)));
    const UINT message = RegisterWindowMessageA("KillLogoMessage");
    const BOOL posted = message != 0 && PostMessageA(HWND_BROADCAST, message, 0, 0);
    Log("signal %llu %s", static_cast<unsigned long long>(GetTickCount64()), posted ? "posted" : "failed");
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Log("command %s", GetCommandLineA());
    for (int i = 1; i + 1 < __argc; ++i) {
        if (std::strcmp(__argv[i], "-status") == 0)
            SetStatus(__argv[++i]);
        else if (std::strcmp(__argv[i], "-signal") == 0)
            Signal(__argv[++i]);
    }
    return 0;
}
