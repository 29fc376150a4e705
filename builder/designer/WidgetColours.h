// Colour values of forms and widgets: 0x40000000 is the default colour (none of the widget's
// own), 0x80000000 plus n the system colour n, anything else an RGB value.
#pragma once

#include <windows.h>

bool IsDefaultColour(int value);
// The colour to paint with; the default colour gives the system colour named by fallback.
COLORREF ToColorRef(int value, int fallback = COLOR_BTNFACE);
