// benchsplash: shows the workbench logo while the Halvern workbench starts.
#include "SplashWindow.h"
#include "WorkbenchLauncher.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (!RegisterSplashClass(instance))
        return 0;
    HWND window = CreateSplashWindow(instance);
    if (!window || !LaunchWorkbench(window))
        return 0;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message = {};
    BOOL got;
    // GetMessageA gives -1 on failure, which a plain truth test would take for a message, so the
    // loop asks for more than 0.
    while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // wParam carries an exit code only when WM_QUIT ended the loop.
    return got == 0 ? static_cast<int>(message.wParam) : 0;
}
