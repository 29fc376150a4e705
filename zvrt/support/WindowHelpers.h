// Window helpers: pixels to dialog units, centring a window on another or on the screen, a
// window's text, and the windows of the forms made and subclassed as Unicode windows where the
// program's texts are wide (HostText.h).
#pragma once

#include <windows.h>

#include <string>

int zvrt_to_dialog_x(int pixels);
int zvrt_to_dialog_y(int pixels);
// Centres the window over the other window where that is larger, else on the screen, in each
// direction on its own; with no other window, on the screen.
void zvrt_center_window(HWND window, HWND other);
// The window's text in the program's form, cut to its first limit characters where limit is
// positive; its length in characters.
std::string zvrt_window_text(HWND window, int limit = 0);
int zvrt_window_text_length(HWND window);
// Sets the window's text, given in the program's form.
void zvrt_set_window_text(HWND window, const std::string& text);
// Sends a message whose lParam is a text in the program's form (LB_ADDSTRING, CB_ADDSTRING).
LRESULT zvrt_send_text(HWND window, UINT message, WPARAM wparam, const std::string& text);

// A typed character (a Unicode window's is UTF-16) for the filters that take ASCII alone: any other
// becomes 0x80, which none of them takes.
char zvrt_typed_char(WPARAM character);

// A window of a form, a widget or a cell editor, with the title in the program's form.
HWND zvrt_create_window(DWORD exStyle, const char* className, const std::string& title, DWORD style,
                        const RECT& place, HWND parent, HMENU menu, void* parameter);
// Puts the procedure in front of the window's own, as a window of its kind takes its messages, and
// gives back the one it replaced; the messages go on to that one through zvrt_call_previous.
WNDPROC zvrt_subclass_window(HWND window, WNDPROC procedure);
LRESULT zvrt_call_previous(WNDPROC previous, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// A message box of the run time, with the text and the caption in the program's form: a Java
// program's are shown through UTF-16, so that no character of theirs is lost; an Eiffel program's
// bytes as they are. Its answer.
int zvrt_message_box(HWND owner, const std::string& text, const std::string& caption, UINT style);
