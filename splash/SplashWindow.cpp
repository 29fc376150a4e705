// The splash window's procedure; its logo, texts and fonts live with the window and go with it.
#include "SplashWindow.h"

#include "SplashLogo.h"
#include "SplashText.h"

namespace {

// Runs the splash window from creation to the end of the message loop, with one heap-allocated
// SplashState kept in the window's user data. WM_CREATE builds the state, loads the logo and
// starts the timer; later messages fetch the state through StateOf. The timer or the registered
// message destroys the window, WM_DESTROY posts the quit message, and WM_NCDESTROY frees the
// state. RegisterSplashClass must come before CreateSplashWindow.
struct SplashState {
    SplashLogo logo;
    SplashText text;
    // Stays 0 when registration fails; EndsTheSplash then ignores it, as 0 would otherwise match
    // WM_NULL.
    UINT killLogoMessage = 0;
};

// Null before OnCreate has stored the state and again after WM_NCDESTROY.
SplashState* StateOf(HWND window) {
    return reinterpret_cast<SplashState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT OnCreate(HWND window, const CREATESTRUCTA& create) {
    // The window owns its state from here on: WM_NCDESTROY deletes it, also after a failed create.
    auto* state = new SplashState;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    state->killLogoMessage = RegisterWindowMessageA(kKillLogoMessageName);
    state->logo.resourceId = 101;
    state->text.CreateSplashFonts();
    LoadLogoBitmap(window, create.hInstance, state->logo);
    // Without a timer the splash might never close, so -1 makes the creation fail and
    // CreateSplashWindow return null.
    return SetTimer(window, kCloseTimerId, kCloseTimeoutMs, nullptr) ? 0 : -1;
}

// The status line is repainted with the logo under it, so a shorter text leaves nothing of the
// longer one before it.
LRESULT OnSetText(HWND window, SplashState& state, const char* text) {
    state.text.SetStatus(text);
    InvalidateRect(window, &kStatusRect, FALSE);
    // Paints a visible window at once instead of waiting for the message loop, so the new status
    // shows before the sender's call returns.
    UpdateWindow(window);
    return 0;
}

// The workbench's signal that it is up, or the time-out.
bool EndsTheSplash(const SplashState& state, UINT message, WPARAM wparam) {
    return (message == WM_TIMER && wparam == kCloseTimerId) ||
           (state.killLogoMessage != 0 && message == state.killLogoMessage);
}

} // namespace

bool RegisterSplashClass(HINSTANCE instance) {
    WNDCLASSA splashClass = {};
    splashClass.style = CS_HREDRAW | CS_VREDRAW;
    splashClass.lpfnWndProc = SplashWndProc;
    splashClass.hInstance = instance;
    splashClass.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));     // IDI_APPLICATION
    splashClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)); // IDC_WAIT
    splashClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    splashClass.lpszClassName = kSplashClassName;
    return RegisterClassA(&splashClass) != 0;
}

HWND CreateSplashWindow(HINSTANCE instance) {
    // Created hidden and with no size; LoadLogoBitmap gives it the logo's size during WM_CREATE.
    return CreateWindowExA(WS_EX_PALETTEWINDOW, kSplashClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           instance, nullptr);
}

namespace {

const SplashState* SplashStateOf(HWND window) {
    char name[32] = "";
    // The user data of another class's window is not a SplashState pointer, so the class is
    // checked before it is read. A class name too long for the buffer is cut and compares unequal.
    if (!GetClassNameA(window, name, sizeof name) || lstrcmpiA(name, kSplashClassName) != 0)
        return nullptr;
    return StateOf(window);
}

} // namespace

const char* SplashStatusText(HWND window) {
    const SplashState* state = SplashStateOf(window);
    return state ? state->text.Status() : nullptr;
}

std::string SplashStatusLine(HWND window) {
    const SplashState* state = SplashStateOf(window);
    HDC dc = state ? GetDC(window) : nullptr;
    if (!dc)
        return std::string();
    std::string line = state->text.StatusLine(dc);
    ReleaseDC(window, dc);
    return line;
}

LRESULT CALLBACK SplashWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CREATE)
        return OnCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lparam));
    SplashState* state = StateOf(window);
    // Messages sent before WM_CREATE, such as WM_NCCREATE, arrive while there is no state.
    if (!state)
        return DefWindowProcA(window, message, wparam, lparam);
    if (EndsTheSplash(*state, message, wparam)) {
        // WM_DESTROY and WM_NCDESTROY are handled inside this call, so `state` is already deleted
        // when it returns and must not be used again.
        DestroyWindow(window);
        return 0;
    }
    switch (message) {
    case WM_DESTROY:
        KillTimer(window, kCloseTimerId);
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // Cleared before the delete so that a later message finds null rather than a dangling
        // pointer.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete state;
        return DefWindowProcA(window, message, wparam, lparam);
    case WM_PAINT:
        PaintSplash(window, state->logo, state->text);
        return 0;
    case WM_SETTEXT:
        return OnSetText(window, *state, reinterpret_cast<const char*>(lparam));
    default:
        return DefWindowProcA(window, message, wparam, lparam);
    }
}
