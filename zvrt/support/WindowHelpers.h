// Window helpers: pixels to dialog units, and centring a window on another or on the screen.
#pragma once

#include <windows.h>

int zvrt_to_dialog_x(int pixels);
int zvrt_to_dialog_y(int pixels);
// Centres the window over the other window where that is larger, else on the screen, in each
// direction on its own; with no other window, on the screen.
void zvrt_center_window(HWND window, HWND other);
