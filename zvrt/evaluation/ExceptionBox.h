// The box that reports a failed call into the program and lets the user end the program, close
// the form or go on.
#pragma once

#include <windows.h>

// Shows the pending exception's description under the message and clears it. With an owner window the user
// may answer Yes (end the program), No (close the owner's parent window, the form) or Cancel (go on); without
// one OK (end) or Cancel. No with closeForm false ends the program as well.
void zvrt_show_exception_box(HWND owner, bool closeForm, const char* name, const char* message);

// Reports the pending exception, if any, for a bare window and clears it; it runs no handler.
void zvrt_report_window_exception(HWND window, const char* name, const char* message);
