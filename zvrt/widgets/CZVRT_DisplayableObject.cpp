// Windows drawn by the program.
#include "CZVRT_DisplayableObject.h"

#include "AgreedFeatures.h"
#include "CWidgetServer.h"
#include "ErrorBoxes.h"
#include "NativeInterface.h"
#include "PendingException.h"
#include "WidgetKind.h"
#include "ZvrtModule.h"

#include <string>

ZVRT_REGISTER_WIDGET(zvkind::DisplayableObject, CZVRT_DisplayableObject);

namespace {

constexpr const char* kWindowClass = "DisplayableObject";
// The manual's function takes 32-bit values, which hold every window handle; the wide one takes
// wParam and lParam whole. An object that has both is asked through the manual's.
constexpr CAgreedMethod kNarrowHandler = {"DisplayableObject", "internal_handle_message", "(IIII)I"};
constexpr CAgreedMethod kWideHandler = {"DisplayableObject", "internal_handle_message", "(JIJJ)I"};

// Registered once per process; a failed registration is tried again by the next widget.
bool RegisterWindowClass() {
    static bool registered = false;
    if (registered)
        return true;
    WNDCLASSA cls = {};
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = &CZVRT_DisplayableObject::WindowProc;
    cls.hInstance = zvrt_module();
    cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    cls.lpszClassName = kWindowClass;
    registered = RegisterClassA(&cls) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return registered;
}

jvalue Long(jlong value) {
    jvalue cell = zvrt_zero_cell();
    cell.j = value;
    return cell;
}

jvalue Int(jint value) {
    jvalue cell = zvrt_zero_cell();
    cell.i = value;
    return cell;
}

// A handle or message parameter as the function found takes it: whole, or its low 32 bits.
jvalue Word(jlong value, bool wide) {
    return wide ? Long(value) : Int(static_cast<jint>(value));
}

} // namespace

CZVRT_DisplayableObject::~CZVRT_DisplayableObject() {
    LetGo();
}

CZVRT_AbstractWidget* CZVRT_DisplayableObject::Clone() {
    auto* widget = new CZVRT_DisplayableObject;
    widget->className_ = kWindowClass;
    return widget;
}

bool CZVRT_DisplayableObject::GetProperties() {
    if (!CZVRT_DynamicControl::GetProperties())
        return false;
    if (!RegisterWindowClass())
        zvrt_assert_msg("Can't register DisplayableObject widget class", ZVRT_SOURCE_FILE, __LINE__);
    Hold(GetIdentity());
    if (!displayed_) {
        zvrt_assert_msg("Object associated with DisplayableObject widget cannot be Void", ZVRT_SOURCE_FILE,
                        __LINE__);
        return false;
    }
    signature_ = zvrt_find_first_agreed(displayed_, {&kNarrowHandler, &kWideHandler}, handler_);
    if (!signature_) {
        zvrt_assert_msg("Object associated with DisplayableObject widget should function "
                        "\"internal_handle_message\"",
                        ZVRT_SOURCE_FILE, __LINE__);
        return false;
    }
    return true;
}

bool CZVRT_DisplayableObject::Create(HWND parentWindow, int controlId) {
    if (!CZVRT_DynamicControl::Create(parentWindow, controlId))
        return false;
    zvrt_set_agreed_field(displayed_, "hWnd", reinterpret_cast<INT_PTR>(window_));
    SendMessageA(window_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width_, height_));
    SendMessageA(window_, WM_MOVE, 0, MAKELPARAM(x_, y_));
    return true;
}

bool CZVRT_DisplayableObject::Update(CZVRT_AbstractWidget*) {
    InvalidateRect(window_, nullptr, TRUE);
    UpdateWindow(window_);
    return true;
}

// An Eiffel program's object is its own and stays as it is given.
void CZVRT_DisplayableObject::Hold(jobject object) {
    LetGo();
    displayed_ = object;
    JNIEnv* env = zvrt_ni();
    if (!object || !env || zvrt_is_eiffel_host())
        return;
    if (jobject global = (*env)->NewGlobalRef(env, object)) {
        displayed_ = global;
        global_ = true;
    }
}

void CZVRT_DisplayableObject::LetGo() {
    JNIEnv* env = zvrt_ni();
    if (global_ && env)
        (*env)->DeleteGlobalRef(env, displayed_);
    global_ = false;
    displayed_ = nullptr;
}

// The window is the widget's only once it is marked; the messages of its creation are the system's.
LRESULT CALLBACK CZVRT_DisplayableObject::WindowProc(HWND window, UINT message, WPARAM wparam,
                                                     LPARAM lparam) {
    auto* widget = dynamic_cast<CZVRT_DisplayableObject*>(FromWindow(window));
    if (!widget)
        return DefWindowProcA(window, message, wparam, lparam);
    return widget->Handle(message, wparam, lparam);
}

LRESULT CZVRT_DisplayableObject::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    if (AskObject(message, wparam, lparam) == 0)
        return 0;
    switch (message) {
    case WM_PAINT:
        PaintTitle();
        return 0;
    case WM_ERASEBKGND:
        EraseBackground(reinterpret_cast<HDC>(wparam));
        return 1;
    default:
        return DefWindowProcA(window_, message, wparam, lparam);
    }
}

// The wide function gets handles, wParam and lParam whole, the manual's their low 32 bits; a
// failure of the object leaves the message to the run time.
jint CZVRT_DisplayableObject::AskObject(UINT message, WPARAM wparam, LPARAM lparam) {
    if (reporting_)
        return 1;
    const bool wide = signature_ == &kWideHandler;
    jvalue args[] = {Word(reinterpret_cast<INT_PTR>(window_), wide), Int(static_cast<jint>(message)),
                     Word(static_cast<jlong>(wparam), wide), Word(static_cast<jlong>(lparam), wide)};
    jint answer = zvrt_call_agreed(displayed_, handler_, *signature_, args).i;
    if (!zvrt_exception_pending())
        return answer;
    reporting_ = true;
    ReportException("DisplayableObject Exception (internal_handle_message)");
    reporting_ = false;
    return 1;
}

void CZVRT_DisplayableObject::PaintTitle() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    if (!dc)
        return;
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window_)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window_, &text[0], static_cast<int>(text.size()))));
    if (text.empty())
        text = kWindowClass;
    RECT client;
    GetClientRect(window_, &client);
    HGDIOBJ previousFont = font_ ? SelectObject(dc, font_) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (previousFont)
        SelectObject(dc, previousFont);
    EndPaint(window_, &paint);
}

// The default colour is the class's own background.
void CZVRT_DisplayableObject::EraseBackground(HDC dc) {
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, brush_ ? brush_ : GetSysColorBrush(COLOR_WINDOW));
}
