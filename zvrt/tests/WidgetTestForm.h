// A form for the widgets' tests while they are hosted in a plain window: a window of its own class
// whose messages go to the container as a form's window would send them, with its children
// created and read from the object as a shown form has them. The forms are children of one
// top-level window that the process keeps active, so the focus stays with the test's windows
// when a form goes and the next comes.
#pragma once

#include "CZVRT_AbstractForm.h"

#include <windows.h>

class WidgetTestForm : public CZVRT_AbstractForm {
public:
    WidgetTestForm() = default;
    WidgetTestForm(stobject* form, jobject object) : CZVRT_AbstractForm(form, object, "ACCOUNT") {}
    ~WidgetTestForm() override {
        if (window_ && IsWindow(window_))
            DestroyWindow(window_);
    }

    CZVRT_AbstractWidget* Clone() override { return new WidgetTestForm; }

    bool Create(HWND parentWindow, int) override {
        parentWindow_ = parentWindow;
        if (!GetProperties())
            return false;
        window_ = CreateWindowExA(exStyle_, WindowClass(), title_.c_str(), WS_CHILD | WS_CLIPCHILDREN, x_, y_,
                                  width_, height_, parentWindow ? parentWindow : Host(), nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        if (!window_)
            return false;
        MarkWindow();
        return CreateChildren(window_);
    }

    // Creates the windows, shows and activates the form and reads every widget.
    bool Show() {
        if (!Create(nullptr, 0))
            return false;
        ShowWindow(window_, SW_SHOW);
        Refresh(nullptr, true);
        return true;
    }

    void SetFormType(int type) { formType_ = type; }

    // Dispatches what is waiting for the thread, the container's posted reports among it.
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        auto* form = FromWindow(window);
        if (form && Routed(message))
            return form->HandleMessage(message, wparam, lparam);
        if (message == WM_NCDESTROY)
            UnmarkWindow(window);
        return DefWindowProcA(window, message, wparam, lparam);
    }

    static bool Routed(UINT message) {
        switch (message) {
        case WM_ERASEBKGND:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_NOTIFY:
        case WM_COMMAND:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_ZVRT_INVALID:
            return true;
        default:
            return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
        }
    }

    static HWND Host() {
        static HWND host = [] {
            HWND window = CreateWindowExA(0, WindowClass(), "Tests", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                          640, 480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
            SetForegroundWindow(window);
            SetActiveWindow(window);
            return window;
        }();
        return host;
    }

    static const char* WindowClass() {
        static ATOM atom = [] {
            WNDCLASSA cls = {};
            cls.style = CS_DBLCLKS;
            cls.lpfnWndProc = Proc;
            cls.hInstance = GetModuleHandleA(nullptr);
            cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
            cls.lpszClassName = "ZvrtTestForm";
            return RegisterClassA(&cls);
        }();
        return atom ? "ZvrtTestForm" : nullptr;
    }
};
