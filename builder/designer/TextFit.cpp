// The width a control needs beside its text, read from its window.
#include "TextFit.h"

namespace {

// Between a check box's box and its text, as the button control leaves it.
constexpr int kBoxGap = 4;

bool IsClass(HWND window, const char* name) {
    char className[32] = "";
    ::GetClassNameA(window, className, sizeof className);
    return ::lstrcmpiA(className, name) == 0;
}

bool DrawsABox(HWND window) {
    const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_STYLE);
    if (!IsClass(window, "Button") || (style & BS_PUSHLIKE))
        return false;
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return true;
    default:
        return false;
    }
}

int FrameWidth(HWND window) {
    RECT outer{}, client{};
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &client);
    return (outer.right - outer.left) - (client.right - client.left);
}

} // namespace

int WidthToShowText(HWND window, int textWidth) {
    int width = textWidth + FrameWidth(window);
    if (DrawsABox(window))
        width += ::GetSystemMetrics(SM_CXMENUCHECK) + kBoxGap;
    if (IsClass(window, "Edit")) {
        const LRESULT margins = ::SendMessageA(window, EM_GETMARGINS, 0, 0);
        width += LOWORD(margins) + HIWORD(margins);
    }
    return width;
}
