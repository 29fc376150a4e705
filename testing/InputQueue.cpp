// The mouse and keyboard input of the tests.
#include "InputQueue.h"

namespace zvtest {

void SendMouse(DWORD buttons, POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((screen.x * 65535LL + width / 2) / (width - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535LL + height / 2) / (height - 1));
    input.mi.dwFlags = buttons | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    // A keyboard gives the scan code too, and some windows tell keys by it.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

void PressKey(WORD key) {
    SendKey(key, false);
    SendKey(key, true);
}

void TypeKeys(const char* text) {
    for (const char* c = text; *c; ++c) {
        const SHORT scan = VkKeyScanA(*c);
        const bool shift = (scan & 0x100) != 0;
        if (shift)
            SendKey(VK_SHIFT, false);
        PressKey(static_cast<WORD>(scan & 0xFF));
        if (shift)
            SendKey(VK_SHIFT, true);
    }
}

} // namespace zvtest
