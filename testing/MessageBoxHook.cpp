// The CBT hook behind MessageBoxHook.
#include "MessageBoxHook.h"

#include <windows.h>

#include <cstdio>

namespace zvtest {
namespace {

thread_local MessageBoxHook* current = nullptr;
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr const char* kAnsweredProp = "ZvTestAnswered";

std::string WindowText(HWND window) {
    char buffer[4096] = "";
    if (window)
        GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

bool IsMessageBox(HWND window) {
    char cls[64] = "";
    GetClassNameA(window, cls, sizeof cls);
    return std::string(cls) == "#32770" && GetDlgItem(window, kMessageBoxTextId) != nullptr;
}

int FirstButton(HWND box) {
    for (int id : {IDOK, IDYES, IDABORT, IDRETRY, IDIGNORE, IDNO, IDCANCEL})
        if (GetDlgItem(box, id))
            return id;
    return IDCANCEL;
}

LRESULT CALLBACK CbtProc(int code, WPARAM wparam, LPARAM lparam) {
    HWND window = reinterpret_cast<HWND>(wparam);
    // A box can be activated more than once (another window took the focus); it is answered once.
    if (code == HCBT_ACTIVATE && current && IsMessageBox(window) && !GetPropA(window, kAnsweredProp)) {
        SetPropA(window, kAnsweredProp, window);
        current->Handle(window);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

} // namespace

MessageBoxHook::MessageBoxHook(bool echo)
    : hook_(SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId())), echo_(echo) {
    current = this;
}

MessageBoxHook::~MessageBoxHook() {
    if (current == this)
        current = nullptr;
    UnhookWindowsHookEx(static_cast<HHOOK>(hook_));
}

void MessageBoxHook::Handle(void* handle) {
    HWND box = static_cast<HWND>(handle);
    int answer = FirstButton(box);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    boxes_.push_back({WindowText(box), WindowText(GetDlgItem(box, kMessageBoxTextId)), answer});
    if (echo_) {
        std::fprintf(stderr, "BOX %s: %s\n", boxes_.back().caption.c_str(), boxes_.back().text.c_str());
        std::fflush(stderr);
    }
    // Posted, not sent: the box's own loop takes it once the box is up.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
}

} // namespace zvtest
