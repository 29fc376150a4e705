// Writes the builder's widget library ZVLIB.zvl: the predefined widget of every kind, each under
// the sign of its kind, listed under the class whose values it shows (INTEGER, STRING, BOOLEAN,
// REAL, DOUBLE, the arrays and DISPLAYABLE) or among the static controls of the class "?".
#pragma once

// False, with a line on the standard error, when the library could not be written.
bool WriteWidgetLibrary(const char* path);
