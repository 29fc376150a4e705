// The font of form menus in the designer: the menu font the user set in the system's window
// metrics when it is stored in its 16-bit form, else a fixed default.
#pragma once

#include <windows.h>

// The stored form: five 16-bit numbers, eight bytes and a face name of 32 characters.
constexpr DWORD StoredMenuFontSize = 50;

// True when "MenuFont" under "Control Panel\Desktop\WindowMetrics" of the current user holds a
// font of exactly the stored form's size; lf then describes it, its face name terminated.
bool ReadMenuLogFont(LOGFONTA& lf);
// Height 8, weight 400, character set 204, face "MS Sans Serif", the rest 0.
LOGFONTA DefaultMenuLogFont();
