// What a window procedure says of an exception that stopped a message: the framework knows only
// the standard library's exceptions, so the application names the cause of its own kinds.
#pragma once

#include <string>

// Called inside a catch handler with the exception current; it may rethrow it to look at it and
// returns the text shown.
using ExceptionCauseFunction = std::string (*)();

void AfxSetExceptionCause(ExceptionCauseFunction cause);
// The text of the current exception: the application's function when one is set, else
// "unknown exception".
std::string AfxCurrentExceptionCause();
