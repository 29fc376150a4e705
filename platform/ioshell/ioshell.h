// The console output library that stepwick echoes the debugged program's debug strings to. Here
// the console is a log file named by the environment variable IOSHELL_LOG (standard output when
// it is not set).
#pragma once

#ifdef IOSHELL_BUILD
#define IOSHELL_API __declspec(dllexport)
#else
#define IOSHELL_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Appends the text as it stands; console and style are kept for the callers' sake and not used.
// Returns 1 when the whole text was written, else 0.
IOSHELL_API int _io_put_string(int console, const char* text, int style);

#ifdef __cplusplus
}
#endif
