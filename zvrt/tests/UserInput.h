// Input for the forms' tests as a person gives it: clicks, keys and typed characters posted to the
// windows of a shown form, so that they pass through the form's own message loop and its dialog
// handling in the order given. Steps of a test run from that loop too, each once everything posted
// before it has been handled, so a step sees what the input before it has done.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace zvinput {

inline LPARAM Middle(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    return MAKELPARAM(rect.right / 2, rect.bottom / 2);
}

// A left click at a point of the window's client area (its middle by default).
inline void Click(HWND window, LPARAM point) {
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(window, WM_LBUTTONUP, 0, point);
}
inline void Click(HWND window) {
    Click(window, Middle(window));
}

inline void DoubleClick(HWND window, LPARAM point) {
    Click(window, point);
    PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    PostMessageA(window, WM_LBUTTONUP, 0, point);
}

// A key pressed and released, with Alt held for a system key.
inline void Press(HWND window, UINT key, bool alt = false) {
    LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    LPARAM altBit = alt ? LPARAM(1) << 29 : 0;
    PostMessageA(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | scan | altBit);
    PostMessageA(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, 1 | scan | altBit | (LPARAM(3) << 30));
}

inline void Type(HWND window, const char* text) {
    for (const char* c = text; *c; ++c)
        PostMessageA(window, WM_CHAR, static_cast<unsigned char>(*c), 1);
}

// Runs the steps one by one from the thread's message loop, once it has been started; steps that
// are left when the loop ends (a form that closed too early) do not run. On a timer's ticks, as a
// program's timer runs, a step comes only once the loop has nothing else to do: also after a box
// that the step before brought up has been answered.
class Steps {
public:
    enum class Pace { Posted, Timer };

    explicit Steps(std::vector<std::function<void()>> steps, Pace pace = Pace::Posted)
        : steps_(std::move(steps)), pace_(pace) {
        window_ = CreateWindowExA(0, WindowClass(), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~Steps() { DestroyWindow(window_); }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    void Start() {
        if (pace_ == Pace::Timer)
            SetTimer(window_, kTick, 1, nullptr);
        else
            PostMessageA(window_, kRunStep, 0, 0);
    }
    std::size_t Ran() const { return ran_; }
    std::size_t Count() const { return steps_.size(); }

private:
    static constexpr UINT kRunStep = WM_APP + 1;
    static constexpr UINT_PTR kTick = 1;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        auto* steps = reinterpret_cast<Steps*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if ((message != kRunStep && message != WM_TIMER) || !steps)
            return DefWindowProcA(window, message, wparam, lparam);
        if (message == WM_TIMER)
            KillTimer(window, kTick);
        if (steps->ran_ < steps->steps_.size()) {
            steps->steps_[steps->ran_++]();
            steps->Start();
        }
        return 0;
    }

    static const char* WindowClass() {
        static ATOM atom = [] {
            WNDCLASSA cls = {};
            cls.lpfnWndProc = Proc;
            cls.hInstance = GetModuleHandleA(nullptr);
            cls.lpszClassName = "ZvrtTestSteps";
            return RegisterClassA(&cls);
        }();
        return atom ? "ZvrtTestSteps" : nullptr;
    }

    std::vector<std::function<void()>> steps_;
    Pace pace_;
    std::size_t ran_ = 0;
    HWND window_ = nullptr;
};

} // namespace zvinput
