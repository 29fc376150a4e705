// Writes the builder's widget library ZVLIB.zvl: the class "?" whose forms are the predefined
// widgets, one of every kind, each under the sign of its kind.
#pragma once

// False, with a line on the standard error, when the library could not be written.
bool WriteWidgetLibrary(const char* path);
