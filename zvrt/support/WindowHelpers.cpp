// Dialog units, window centring and window texts.
#include "WindowHelpers.h"

#include <vector>

int zvrt_to_dialog_x(int pixels) {
    return pixels * 4 / LOWORD(GetDialogBaseUnits());
}

int zvrt_to_dialog_y(int pixels) {
    return pixels * 8 / HIWORD(GetDialogBaseUnits());
}

namespace {

int Centred(int size, bool hasOther, int otherStart, int otherSize, int screenSize) {
    return hasOther && otherSize > size ? otherStart + (otherSize - size) / 2 : (screenSize - size) / 2;
}

} // namespace

void zvrt_center_window(HWND window, HWND other) {
    RECT own;
    if (!GetWindowRect(window, &own))
        return;
    RECT around = {0, 0, 0, 0};
    bool hasOther = other && GetWindowRect(other, &around);
    int width = own.right - own.left;
    int height = own.bottom - own.top;
    int x = Centred(width, hasOther, around.left, around.right - around.left, GetSystemMetrics(SM_CXSCREEN));
    int y = Centred(height, hasOther, around.top, around.bottom - around.top, GetSystemMetrics(SM_CYSCREEN));
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string zvrt_window_text(HWND window, int limit) {
    int length = GetWindowTextLengthA(window);
    if (limit > 0 && length > limit)
        length = limit;
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    GetWindowTextA(window, text.data(), length + 1);
    return text.data();
}
