// Window helpers: pixels to dialog units, centring a window on another or on the screen, and a
// window's text.
#pragma once

#include <windows.h>

#include <string>

int zvrt_to_dialog_x(int pixels);
int zvrt_to_dialog_y(int pixels);
// Centres the window over the other window where that is larger, else on the screen, in each
// direction on its own; with no other window, on the screen.
void zvrt_center_window(HWND window, HWND other);
// The window's text, cut to its first limit characters where limit is positive.
std::string zvrt_window_text(HWND window, int limit = 0);
