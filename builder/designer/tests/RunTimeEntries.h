// The run time's entries that the designer's tests call to show a saved form for a fake
// program's object.
#pragma once

#include "FakeHost.h"

extern "C" {
__declspec(dllimport) JNIEnv* set_ni_table(JNIEnv* env);
__declspec(dllimport) unsigned char zvrt_display_form(jobject object, char* className, int formNumber);
__declspec(dllimport) int zvrt_close_form(jobject object, unsigned char accept);
__declspec(dllimport) void zvrt_add_res_file(const char* name);
}
