// How wide a control's window must be to show a text whole: besides the text, a control draws its
// frame, an edit field its margins, and a check box or radio button its box.
#pragma once

#include <windows.h>

int WidthToShowText(HWND window, int textWidth);
