// Runs a test's step on the window of a caption once it is up, from a timer inside the modal loop
// that shows it, as a user answers a dialog.
#pragma once

#include "ThreadWindows.h"

#include <windows.h>

#include <cstring>
#include <functional>
#include <utility>

// Runs the step on the window of that caption once it is up, from a timer inside its modal loop.
class WindowScript {
public:
    WindowScript(const char* caption, std::function<void(HWND)> step)
        : m_caption(caption), m_step(std::move(step)) {
        Current() = this;
        m_timer = ::SetTimer(nullptr, 0, 100, &WindowScript::Tick);
    }
    ~WindowScript() {
        ::KillTimer(nullptr, m_timer);
        Current() = nullptr;
    }
    WindowScript(const WindowScript&) = delete;
    WindowScript& operator=(const WindowScript&) = delete;
    bool Ran() const { return m_ran; }

private:
    static WindowScript*& Current() {
        static WindowScript* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WindowScript* script = Current();
        HWND window = script && !script->m_ran ? OwnWindowCaptioned(script->m_caption) : nullptr;
        if (!window)
            return;
        script->m_ran = true;
        script->m_step(window);
    }

    // The dialog is the one this thread's modal loop shows. A search of the whole desktop also
    // finds another test's window of that caption (the Preferences sheet's own tests show one
    // beside these, without the desktop lock), and the step would answer that one instead.
    static HWND OwnWindowCaptioned(const char* caption) {
        return zvtest::FindThreadWindow([caption](HWND window) {
            char text[256] = "";
            ::GetWindowTextA(window, text, sizeof text);
            return std::strcmp(text, caption) == 0;
        });
    }

    const char* m_caption;
    std::function<void(HWND)> m_step;
    UINT_PTR m_timer;
    bool m_ran = false;
};
