// Typed access to the program's objects by type signature: field reads and writes and method calls
// through the slot of the native-interface table that the signature's type letter picks. Every
// operation looks its field or method up afresh and throws a run-time exception for every fault;
// the class name of a failed field or method is added by the caller, which knows it.
//
// A slot letter other than 0 picks the slot in place of the signature's own letter: an Eiffel
// program is asked under "I" for references too, so its values travel through the long slots,
// where a reference keeps its upper half.
#pragma once

#include "zvjni.h"

jvalue zvrt_internal_get_field(jclass cls, jobject object, const char* name, const char* signature,
                               char slot = 0);
jvalue zvrt_internal_get_static_field(jclass cls, const char* name, const char* signature, char slot = 0);
void zvrt_internal_set_field(jclass cls, jobject object, const char* name, const char* signature,
                             jvalue value, char slot = 0);
void zvrt_internal_set_static_field(jclass cls, const char* name, const char* signature, jvalue value,
                                    char slot = 0);

// The argument block holds one cell per argument in declaration order and goes to the program as it
// is. Whether the method raised an exception in the program is for the caller to ask.
jvalue zvrt_internal_call_method(jobject object, const char* name, const char* signature, const jvalue* args,
                                 char slot = 0);
jvalue zvrt_internal_call_static_method(jclass cls, const char* name, const char* signature,
                                        const jvalue* args, char slot = 0);
