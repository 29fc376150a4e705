// The trace window.
#include "CTracer.h"

#include "DrawingHelpers.h"
#include "resource.h"

#include <commdlg.h>

#include <cstdio>
#include <memory>

namespace {

// Trace calls become lines in the list box of a top-level window that is made lazily. Each Trace
// method first asks Ready, which makes the window on the first call with tracing on, then formats
// into the shared line_ buffer and lets AddLine append it. CreateWindowExA runs OnCreate through
// WindowProc, so window_ and listBox_ are set before it returns. WM_DESTROY clears both, and since
// notTried_ is by then false, later calls are dropped and no second window is made.
constexpr const char* kClassName = "ZVTracer";
constexpr const char* kFace = "Ms Sans Serif";
// At 96 pixels per inch, 8 points become a font height of -11: 8 * 96 / 72 is 10.67, rounded.
constexpr int kPoints = 8;
// The ids of the entries that MakeWindow adds to the window's system menu; OnSysCommand receives
// them through WM_SYSCOMMAND.
constexpr UINT kClear = 101;
constexpr UINT kAbout = 102;
constexpr UINT kAlwaysOnTop = 103;
constexpr UINT kFonts = 104;

std::unique_ptr<CTracer> tracer;

// A null text is traced as an empty one, because formatting a null pointer with %s is undefined.
const char* Text(const char* text) {
    return text ? text : "";
}

// A second trace window object of the same module (made again after the first was deleted) finds
// the class registered already; that is no failure.
bool RegisterTracerClass(HINSTANCE module, WNDPROC procedure) {
    WNDCLASSA cls = {};
    cls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = procedure;
    cls.hInstance = module;
    cls.hIcon = LoadIconA(module, MAKEINTRESOURCEA(IDI_TRACER));
    cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    cls.lpszClassName = kClassName;
    return RegisterClassA(&cls) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace

CTracer* zvrt_tracer() {
    return tracer.get();
}

void zvrt_create_tracer(HINSTANCE module) {
    tracer = std::make_unique<CTracer>(module);
}

void zvrt_delete_tracer() {
    tracer.reset();
}

CTracer::CTracer(HINSTANCE module) : module_(module) {}

// The window goes with the object, without the quit message a closing user sends; only its own
// thread can destroy it.
CTracer::~CTracer() {
    if (window_ && GetWindowThreadProcessId(window_, nullptr) == GetCurrentThreadId()) {
        // With the pointer cleared, WindowProc passes WM_DESTROY to DefWindowProcA and never
        // reaches the branch that posts the quit message.
        SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (font_)
        DeleteObject(font_);
}

void CTracer::Trace(const char* text) {
    if (!Ready())
        return;
    // Copies at most 255 characters and ends them with a zero; longer text is cut, as snprintf
    // does in the other Trace methods.
    lstrcpynA(line_, Text(text), sizeof line_);
    AddLine();
}

void CTracer::Trace3(const char* name, const char* a, const char* b) {
    if (!Ready())
        return;
    std::snprintf(line_, sizeof line_, "%s: %s. %s", Text(name), Text(a), Text(b));
    AddLine();
}

void CTracer::Trace2(const char* a, const char* b) {
    if (!Ready())
        return;
    std::snprintf(line_, sizeof line_, "%s: %s", Text(a), Text(b));
    AddLine();
}

void CTracer::TraceInt(const char* text, int number) {
    if (!Ready())
        return;
    std::snprintf(line_, sizeof line_, "%s: %d", Text(text), number);
    AddLine();
}

// The attempt is marked before it is made, so a failed window is not tried again on each trace
// call. The result of MakeWindow is not needed: the two handles tell whether a line can be shown,
// also after the user has closed the window.
bool CTracer::Ready() {
    if (!on_)
        return false;
    if (notTried_) {
        notTried_ = false;
        MakeWindow();
    }
    return window_ && listBox_;
}

// The list box keeps its own copy of the string (LBS_HASSTRINGS), so line_ can be reused at once.
// A negative index means that the line was not added; otherwise the list scrolls to the new line.
void CTracer::AddLine() {
    LRESULT index = SendMessageA(listBox_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line_));
    if (index >= 0)
        SendMessageA(listBox_, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

bool CTracer::MakeWindow() {
    if (!RegisterTracerClass(module_, WindowProc))
        return false;
    // The window takes the right half of the bottom third: on a 1920 by 1080 screen it starts at
    // (960, 720) and measures 960 by 360. Subtracting the halved width, rather than halving again,
    // keeps the right edge exact for odd widths.
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    HWND window =
        CreateWindowExA(0, kClassName, "Zorvel CECIL Trace", WS_OVERLAPPEDWINDOW, width / 2,
                        height - height / 3, width - width / 2, height / 3, nullptr, nullptr, module_, this);
    if (!window)
        return false;
    // FALSE gives the window's own copy of the system menu, which can be changed without touching
    // other windows; the later CheckMenuItem call works on the same copy.
    HMENU menu = GetSystemMenu(window, FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kClear, "&Clear");
    AppendMenuA(menu, MF_STRING | (alwaysOnTop_ ? MF_CHECKED : MF_UNCHECKED), kAlwaysOnTop, "Always on &top");
    AppendMenuA(menu, MF_STRING, kFonts, "&Fonts...");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kAbout, "&About...");
    ShowWindow(window, SW_SHOW);
    // Relies on window_, which OnCreate has already set.
    PlaceOnTop();
    return true;
}

void CTracer::OnCreate(HWND window) {
    window_ = window;
    RECT client;
    GetClientRect(window, &client);
    listBox_ = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_EXTENDEDSEL |
                                   LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | LBS_HASSTRINGS | LBS_NOTIFY,
                               0, 0, client.right, client.bottom, window, nullptr, module_, nullptr);
    // The font is made for the list box, and SetListFont then takes ownership of it.
    if (listBox_)
        SetListFont(zvrt_make_font(listBox_, kFace, kPoints, 0));
}

void CTracer::PlaceOnTop() {
    SetWindowPos(window_, alwaysOnTop_ ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Takes ownership of the font; null leaves the present one in use. The list box gets the new font
// before the old one is deleted, since it would otherwise draw with a deleted handle.
void CTracer::SetListFont(HFONT font) {
    if (!font)
        return;
    SendMessageA(listBox_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (font_)
        DeleteObject(font_);
    font_ = font;
}

void CTracer::ChooseListFont() {
    LOGFONTA description;
    zvrt_fill_logfont(&description, kFace, kPoints, 0);
    CHOOSEFONTA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = window_;
    choice.lpLogFont = &description;
    choice.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    // The dialog writes the choice back into the description it started from. Cancelling returns
    // zero and leaves the list's font alone.
    if (ChooseFontA(&choice))
        SetListFont(CreateFontIndirectA(&description));
}

// True means that the command was one of the added entries. For the rest, false sends WindowProc
// on to DefWindowProcA, which carries out moving, sizing and closing.
bool CTracer::OnSysCommand(WPARAM command) {
    switch (command) {
    case kClear:
        SendMessageA(listBox_, LB_RESETCONTENT, 0, 0);
        return true;
    case kAbout:
        MessageBoxA(window_, "Zorvel Tracer window\nThis window displays all CECIL calls.", "About",
                    MB_ICONINFORMATION);
        return true;
    case kAlwaysOnTop:
        alwaysOnTop_ = !alwaysOnTop_;
        PlaceOnTop();
        CheckMenuItem(GetSystemMenu(window_, FALSE), kAlwaysOnTop,
                      MF_BYCOMMAND | (alwaysOnTop_ ? MF_CHECKED : MF_UNCHECKED));
        return true;
    case kFonts:
        ChooseListFont();
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK CTracer::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The object arrives as the last argument of CreateWindowExA and is stored here, ahead of
    // WM_CREATE, which needs it. Messages sent before this one find no object and get the default
    // handling.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lparam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<CTracer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(window, message, wparam, lparam);
    switch (message) {
    case WM_CREATE:
        self->OnCreate(window);
        return 0;
    case WM_SIZE:
        MoveWindow(self->listBox_, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    case WM_SYSCOMMAND:
        if (self->OnSysCommand(wparam))
            return 0;
        break;
    case WM_DESTROY:
        self->window_ = nullptr;
        self->listBox_ = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}
