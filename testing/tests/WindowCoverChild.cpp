// The other program of the window picture test: a topmost window at the rectangle given on the
// command line (left top right bottom), shown until the test's "done" event is set.
#include <windows.h>

#include <cstdlib>

namespace {

LRESULT CALLBACK CoverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        RECT client;
        ::GetClientRect(window, &client);
        HBRUSH magenta = ::CreateSolidBrush(RGB(230, 0, 230));
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, magenta);
        ::DeleteObject(magenta);
        return 1;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7)
        return 2;
    const int left = std::atoi(argv[1]), top = std::atoi(argv[2]);
    const int right = std::atoi(argv[3]), bottom = std::atoi(argv[4]);
    HANDLE ready = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[5]);
    HANDLE done = ::OpenEventA(SYNCHRONIZE, FALSE, argv[6]);
    if (!ready || !done)
        return 3;
    WNDCLASSA cover{};
    cover.lpfnWndProc = CoverProc;
    cover.hInstance = ::GetModuleHandleA(nullptr);
    cover.lpszClassName = "ZvPictureCover";
    ::RegisterClassA(&cover);
    HWND window = ::CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ZvPictureCover", "",
                                    WS_POPUP | WS_VISIBLE, left, top, right - left, bottom - top, nullptr,
                                    nullptr, ::GetModuleHandleA(nullptr), nullptr);
    if (!window)
        return 4;
    ::UpdateWindow(window);
    ::SetEvent(ready);
    // Shown for 20 seconds at the most, should the test never say that it is done.
    for (int round = 0; round < 1000 && ::WaitForSingleObject(done, 0) != WAIT_OBJECT_0; ++round) {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
        ::Sleep(20);
    }
    ::DestroyWindow(window);
    return 0;
}
