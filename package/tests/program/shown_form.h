// What the C++ programs of one's own do once the run time shows their form, as a user would.
#pragma once

#include <windows.h>

#include <cstdio>

// The first widget (control id 100) of the form the run time shows on this thread: of its shown
// window that holds one, not of the active window, which another program may take at any moment.
inline HWND ShownFirstWidget() {
    HWND widget = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            HWND child = IsWindowVisible(window) ? GetDlgItem(window, 100) : nullptr;
            *reinterpret_cast<HWND*>(found) = child;
            return child ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&widget));
    return widget;
}

// Called every 100 ms: once the form is shown, ticks its check box and answers true. A form that
// does not come (a box of the run time in its place) ends the program rather than wait for a person.
inline bool TickShownCheckBox() {
    static int ticks = 0;
    HWND box = ShownFirstWidget();
    if (!box) {
        if (++ticks == 300) {
            std::fputs("the form was not shown within 30 seconds\n", stderr);
            std::fflush(stderr);
            ExitProcess(4);
        }
        return false;
    }
    SendMessageA(box, BM_CLICK, 0, 0);
    return true;
}
