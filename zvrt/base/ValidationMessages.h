// The process-wide switch of validation messages and the box that shows one.
#pragma once

#include <windows.h>

bool zvrt_validation_messages_on();
void zvrt_set_validation_messages(bool on);
// The box of a failed validation, owned by the window, with the text in the program's form
// (HostText.h); nothing for no text.
void zvrt_show_validation_error(HWND owner, const char* text);
