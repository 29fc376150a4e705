// What the entry points check of what the program hands them: a mistake of the program is told in
// one box that names the export and the argument, before anything else happens.
#pragma once

#include "zvjni.h"

// The object, or false after a box that names the export and says that it is null.
bool zvrt_entry_has_object(const char* exportName, jobject object);

// A table whose GetVersion answers neither the Eiffel version nor a version of the Java machine's
// interface is told in one box naming the version given and the two known. It is still taken for
// a Java machine, as every answer but the Eiffel one is.
void zvrt_entry_check_version(const char* exportName, JNIEnv* env);
