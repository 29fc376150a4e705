// The box that reports a failed call into the program and lets the user end the program, close
// the form or go on.
#pragma once

#include <windows.h>

// Shows the pending exception's description under the message and clears it. With an owner window the user
// may answer Yes (end the program), No (close the form window given) or Cancel (go on); without one OK (end)
// or Cancel. No without a form window ends the program as well.
void zvrt_show_exception_box(HWND owner, HWND form, const char* name, const char* message);

// Reports the pending exception, if any, for a bare window and clears it; it runs no handler.
void zvrt_report_window_exception(HWND window, const char* name, const char* message);

// A message box that reports a failure to the user (the exception box, a widget's rescue message), with
// the text and the caption in the program's form (HostText.h); its answer. The forms are activated
// again as it closes, before its answer is known.
int zvrt_report_box(HWND owner, const char* text, const char* caption, UINT style);
// Whether such a box is up: what its coming and going does to the forms is not the user's doing.
bool zvrt_report_box_up();
