// The trace window in which the calls into the program can be followed: one per process, made by
// the first display; its window is made on the first trace call that finds tracing on, and only
// that once.
#pragma once

#include <windows.h>

class CTracer {
public:
    explicit CTracer(HINSTANCE module);
    ~CTracer();
    CTracer(const CTracer&) = delete;
    CTracer& operator=(const CTracer&) = delete;

    // Set by the active form.
    void SetOn(bool on) { on_ = on; }
    bool IsOn() const { return on_; }

    void Trace(const char* text);
    // name: a. b
    void Trace3(const char* name, const char* a, const char* b);
    // a: b
    void Trace2(const char* a, const char* b);
    // text: number
    void TraceInt(const char* text, int number);

    HWND Window() const { return window_; }
    HWND ListBox() const { return listBox_; }

private:
    bool Ready();
    void AddLine();
    bool MakeWindow();
    void OnCreate(HWND window);
    bool OnSysCommand(WPARAM command);
    void PlaceOnTop();
    void ChooseListFont();
    void SetListFont(HFONT font);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    HINSTANCE module_;
    bool notTried_ = true;
    bool on_ = false;
    bool alwaysOnTop_ = true;
    HWND window_ = nullptr;
    HWND listBox_ = nullptr;
    HFONT font_ = nullptr;
    char line_[256] = "";
};

// The process's trace window object: null before the first display and after the library is
// unloaded.
CTracer* zvrt_tracer();
void zvrt_create_tracer(HINSTANCE module);
void zvrt_delete_tracer();
