// The window class "DisplayableObject": what the design surface shows for a displayable object,
// whose drawing is the program's at run time: the widget's background and its caption, centred.
#pragma once

#include <windows.h>

// Registers the class once with the module; a second call changes nothing.
void RegisterDisplayableObjectClass(HINSTANCE module);
