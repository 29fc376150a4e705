// Runs a test's step on the window of a caption once it is up, from a timer inside the modal loop
// that shows it, as a user answers a dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

// Runs the step on the window of that caption once it is up, from a timer inside its modal loop.
// Only the calling thread's windows are looked at, so a test beside others on the desktop finds
// its own dialog and never another program's.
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
    struct Search {
        const char* caption;
        HWND found;
    };
    static BOOL CALLBACK Match(HWND window, LPARAM lParam) {
        auto* search = reinterpret_cast<Search*>(lParam);
        char caption[256] = "";
        ::GetWindowTextA(window, caption, sizeof caption);
        if (lstrcmpA(caption, search->caption) != 0)
            return TRUE;
        search->found = window;
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WindowScript* script = Current();
        if (!script || script->m_ran)
            return;
        Search search{script->m_caption, nullptr};
        ::EnumThreadWindows(::GetCurrentThreadId(), &Match, reinterpret_cast<LPARAM>(&search));
        HWND window = search.found;
        if (!window)
            return;
        script->m_ran = true;
        script->m_step(window);
    }

    const char* m_caption;
    std::function<void(HWND)> m_step;
    UINT_PTR m_timer;
    bool m_ran = false;
};
