// A user's mouse and keyboard through the system's input queue, so that the windows, menus and
// loops of the program under test take them as they take a person's.
#pragma once

#include <windows.h>

namespace zvtest {

// Moves the mouse to a point of the screen, with the button flags given (MOUSEEVENTF_LEFTDOWN,
// MOUSEEVENTF_LEFTUP, or 0 for a move alone).
void SendMouse(DWORD buttons, POINT screen);
// A key pressed, or let go.
void SendKey(WORD key, bool up);
// A key pressed and let go.
void PressKey(WORD key);
// The characters typed on the keyboard, Shift held for those that need it.
void TypeKeys(const char* text);

} // namespace zvtest
