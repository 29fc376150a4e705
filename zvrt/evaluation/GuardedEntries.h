// The typed entry routines through which widgets, forms and actions reach the program's objects.
// Each runs one walk of the evaluator under the guard: no exception leaves them; a failure is left
// as the thread's pending exception and the routine answers its default (0, false, null, 0.0, a
// zero cell), which the caller tells from a real value only by asking whether one is pending.
#pragma once

#include "zvjni.h"

class stobject;

// A literal item gives its own value without asking the program; it must be of the getter's type.
int zvrt_get_integer(jobject object, stobject* item);
bool zvrt_get_boolean(jobject object, stobject* item);
char zvrt_get_character(jobject object, stobject* item);
// A literal's stored text, or the program's string in its own form (HostText.h), copied into one
// buffer that the next converted string reuses or replaces: callers copy it before they call again.
// Null for a Void string.
const char* zvrt_get_string(jobject object, stobject* item);
double zvrt_get_double(jobject object, stobject* item);

void zvrt_set_integer(jobject object, stobject* item, int value);
void zvrt_set_boolean(jobject object, stobject* item, bool value);
void zvrt_set_character(jobject object, stobject* item, char value);
// Each call makes a new string of the program; the run time keeps no reference to it.
void zvrt_set_string(jobject object, stobject* item, const char* text);
void zvrt_set_double(jobject object, stobject* item, double value);
void zvrt_set_field_value(jobject object, stobject* item, jvalue value);

void zvrt_eif_call_proc(jobject object, stobject* item);
jvalue zvrt_get_eif_field_value(jobject object, stobject* item);
bool zvrt_is_literal(stobject* item);
jvalue zvrt_get_literal_value(stobject* item, int expectedTag, bool hostString);
