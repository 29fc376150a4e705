// Dialog units, window centring and window texts.
#include "WindowHelpers.h"

#include "HostText.h"
#include "ZvrtModule.h"

#include <vector>

// Converts pixels to dialog units, places windows, and carries texts and messages between the
// program and its windows. Functions given an existing window to work on choose the Unicode or the
// ANSI call by asking that window, while window creation and message boxes choose by the form of
// the program's texts. The dialog units multiply before dividing to keep precision: at a base
// width of 8, 10 pixels give 40 / 8 = 5.
int zvrt_to_dialog_x(int pixels) {
    return pixels * 4 / LOWORD(GetDialogBaseUnits());
}

int zvrt_to_dialog_y(int pixels) {
    return pixels * 8 / HIWORD(GetDialogBaseUnits());
}

namespace {

// One direction of the centring. A window of 200 over another of 400 that starts at 100 goes to
// 100 + 200 / 2 = 200; if the other is no larger, the screen decides, and 1000 pixels give 400.
int Centred(int size, bool hasOther, int otherStart, int otherSize, int screenSize) {
    return hasOther && otherSize > size ? otherStart + (otherSize - size) / 2 : (screenSize - size) / 2;
}

} // namespace

void zvrt_center_window(HWND window, HWND other) {
    RECT own;
    if (!GetWindowRect(window, &own))
        return;
    RECT around = {0, 0, 0, 0};
    // A window whose rectangle cannot be read counts as none, and the screen is used.
    bool hasOther = other && GetWindowRect(other, &around);
    int width = own.right - own.left;
    int height = own.bottom - own.top;
    int x = Centred(width, hasOther, around.left, around.right - around.left, GetSystemMetrics(SM_CXSCREEN));
    int y = Centred(height, hasOther, around.top, around.bottom - around.top, GetSystemMetrics(SM_CYSCREEN));
    // The zero sizes are ignored because of SWP_NOSIZE; the window keeps its place in the stacking
    // order and is not activated.
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string zvrt_window_text(HWND window, int limit) {
    int length = zvrt_window_text_length(window);
    // The limit counts the window's own characters, UTF-16 units or code page bytes, before the
    // conversion to the program's form.
    if (limit > 0 && length > limit)
        length = limit;
    if (IsWindowUnicode(window)) {
        // One more than the length for the terminating zero; the buffer starts zeroed, so it reads
        // as an empty text if nothing is written.
        std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
        GetWindowTextW(window, text.data(), length + 1);
        return zvrt_host_of_wide(text.data());
    }
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    GetWindowTextA(window, text.data(), length + 1);
    return zvrt_host_text_of_resource(text.data());
}

int zvrt_window_text_length(HWND window) {
    return IsWindowUnicode(window) ? GetWindowTextLengthW(window) : GetWindowTextLengthA(window);
}

void zvrt_set_window_text(HWND window, const std::string& text) {
    if (IsWindowUnicode(window))
        SetWindowTextW(window, zvrt_wide_of_host(text).c_str());
    else
        SetWindowTextA(window, zvrt_code_page_of_host(text).c_str());
}

LRESULT zvrt_send_text(HWND window, UINT message, WPARAM wparam, const std::string& text) {
    // The converted text is a temporary that lives until the call returns. SendMessage returns
    // only once the message is handled, so the pointer stays valid throughout; a posted message
    // would outlive it.
    if (IsWindowUnicode(window))
        return SendMessageW(window, message, wparam,
                            reinterpret_cast<LPARAM>(zvrt_wide_of_host(text).c_str()));
    return SendMessageA(window, message, wparam,
                        reinterpret_cast<LPARAM>(zvrt_code_page_of_host(text).c_str()));
}

char zvrt_typed_char(WPARAM character) {
    return character < 0x80 ? static_cast<char>(character) : '\x80';
}

// The place is given by its edges, so {10, 20, 110, 50} makes a window of 100 by 30. The parameter
// reaches the window procedure in the creation messages' CREATESTRUCT.
HWND zvrt_create_window(DWORD exStyle, const char* className, const std::string& title, DWORD style,
                        const RECT& place, HWND parent, HMENU menu, void* parameter) {
    HINSTANCE module = zvrt_module();
    int width = place.right - place.left;
    int height = place.bottom - place.top;
    if (!zvrt_host_texts_wide())
        return CreateWindowExA(exStyle, className, zvrt_code_page_of_host(title).c_str(), style, place.left,
                               place.top, width, height, parent, menu, module, parameter);
    return CreateWindowExW(exStyle, zvrt_wide_of_host(className).c_str(), zvrt_wide_of_host(title).c_str(),
                           style, place.left, place.top, width, height, parent, menu, module, parameter);
}

WNDPROC zvrt_subclass_window(HWND window, WNDPROC procedure) {
    // The variant used here also tells the system which kind of text the new procedure takes, so
    // it has to match the window's present kind.
    auto value = reinterpret_cast<LONG_PTR>(procedure);
    return reinterpret_cast<WNDPROC>(IsWindowUnicode(window)
                                         ? SetWindowLongPtrW(window, GWLP_WNDPROC, value)
                                         : SetWindowLongPtrA(window, GWLP_WNDPROC, value));
}

LRESULT zvrt_call_previous(WNDPROC previous, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The replaced procedure may be a handle rather than an address, which only CallWindowProc can
    // resolve; calling it directly could crash.
    return IsWindowUnicode(window) ? CallWindowProcW(previous, window, message, wparam, lparam)
                                   : CallWindowProcA(previous, window, message, wparam, lparam);
}

int zvrt_message_box(HWND owner, const std::string& text, const std::string& caption, UINT style) {
    if (zvrt_host_texts_wide())
        return MessageBoxW(owner, zvrt_wide_of_host(text).c_str(), zvrt_wide_of_host(caption).c_str(), style);
    return MessageBoxA(owner, text.c_str(), caption.c_str(), style);
}
