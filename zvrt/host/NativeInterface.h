// The program's native-interface table: the one process-wide environment through which every call
// into the program goes, the host kind it reports, the failure protocol applied after each call, and
// the current object of a Java program.
#pragma once

#include "zvjni.h"

// A value cell with every byte zero, which an operation then fills one member of.
inline jvalue zvrt_zero_cell() {
    jvalue cell;
    cell.j = 0;
    return cell;
}

void zvrt_set_ni_table(JNIEnv* env);
// Null until the program has registered its table.
JNIEnv* zvrt_ni();
// The environment, or a CDescriptionException when the program has registered none.
JNIEnv* zvrt_host();

// Asks GetVersion every time: 0xEFFE is an Eiffel program, any other answer a Java program.
bool zvrt_is_eiffel_host();

// When the program reports an exception from the call just made, clears it at once and answers
// true, so that no host exception is ever left pending when the run time raises its own.
bool zvrt_host_raised(JNIEnv* env);

// Stores the object in (or clears) the static field curObject of bk/zvlocal/DisplayManager; a
// missing class or field writes nothing. Guarded: nothing leaves them.
void zvrt_set_current_object(jobject object);
void zvrt_clear_current_object();
