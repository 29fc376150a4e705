// The font of form menus in the designer: the menu font the user set in the system's window
// metrics, stored in the system's own wide form or in the older 16-bit form, else a fixed default.
#pragma once

#include <windows.h>

// The older stored form: five 16-bit numbers, eight bytes and a face name of 32 characters.
constexpr DWORD StoredMenuFontSize = 50;

// True when "MenuFont" under "Control Panel\Desktop\WindowMetrics" of the current user holds a
// font of exactly the size of the system's wide record or of the older form; lf then describes
// it, its face name terminated.
bool ReadMenuLogFont(LOGFONTA& lf);
// Height 8, weight 400, character set 204, face "MS Sans Serif", the rest 0.
LOGFONTA DefaultMenuLogFont();
