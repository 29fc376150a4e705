// The functions an Eiffel program calls to show, close, update and validate its forms and to name
// its resource files; the Java program's native methods lead to them as well.
#pragma once

#include "ZvrtModule.h"
#include "zvjni.h"

// Shows form number n of the class for the object and runs its loop until it closes: 1 accepted.
// The class name is rewritten in place, "." becoming "/".
ZVRT_EXPORT unsigned char zvrt_display_form(jobject object, char* className, int formNumber);
// The same, for the program's own message loop to drive.
ZVRT_EXPORT unsigned char zvrt_independed_display_form(jobject object, char* className, int formNumber);
ZVRT_EXPORT int zvrt_close_form(jobject object, unsigned char accept);
ZVRT_EXPORT void zvrt_update_widget(jobject identity, int flag);
ZVRT_EXPORT void zvrt_reattach(jobject object);
ZVRT_EXPORT int zvrt_validate_widget(jobject identity, int all, int silent);
// Paints every window of the thread that waits for it, each once.
ZVRT_EXPORT int zvrt_peek_messages();
ZVRT_EXPORT void zvrt_add_res_file(const char* name);
ZVRT_EXPORT void zvrt_remove_res_file(const char* name);
ZVRT_EXPORT int zvrt_set_icon(HINSTANCE module, int iconId);
