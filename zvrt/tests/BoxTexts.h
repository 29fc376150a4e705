// Records the text of every message box of the calling thread once the box has set it up. Under
// Wine a task-modal box (every box of the run time is one) is activated before it sets its text, so
// the message-box hook, which reads the text on activation, sees it empty; this reads it when the
// box has handled WM_INITDIALOG. The hook still answers the boxes.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

class BoxTexts {
public:
    // With echo, each box is also written to standard error ("TEXT caption: text"), for child processes.
    explicit BoxTexts(bool echo = false)
        : hook_(SetWindowsHookExA(WH_CALLWNDPROCRET, Proc, nullptr, GetCurrentThreadId())), echo_(echo) {
        Current() = this;
    }
    ~BoxTexts() {
        Current() = nullptr;
        UnhookWindowsHookEx(hook_);
    }
    BoxTexts(const BoxTexts&) = delete;
    BoxTexts& operator=(const BoxTexts&) = delete;
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    static BoxTexts*& Current() {
        static thread_local BoxTexts* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Proc(int code, WPARAM wparam, LPARAM lparam) {
        auto* call = reinterpret_cast<CWPRETSTRUCT*>(lparam);
        HWND text =
            code == HC_ACTION && call->message == WM_INITDIALOG ? GetDlgItem(call->hwnd, 0xFFFF) : nullptr;
        if (text && Current()) {
            char buffer[4096] = "";
            GetWindowTextA(text, buffer, sizeof buffer);
            Current()->texts_.push_back(buffer);
            if (Current()->echo_) {
                char caption[256] = "";
                GetWindowTextA(call->hwnd, caption, sizeof caption);
                std::fprintf(stderr, "TEXT %s: %s\n", caption, buffer);
                std::fflush(stderr);
            }
        }
        return CallNextHookEx(nullptr, code, wparam, lparam);
    }

    HHOOK hook_;
    bool echo_;
    std::vector<std::string> texts_;
};
