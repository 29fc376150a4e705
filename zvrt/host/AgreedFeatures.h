// The features that the program's objects offer the run time under fixed names and signatures,
// outside the feature chains of the forms: the node protocol of tree views and the message
// function and window field of displayable objects. Bitmap handles travel in 64-bit integers, so
// none loses its upper half on the way; window handles fit in 32 bits. Each lookup and call clears what the
// program raised, so no exception of the program is left pending.
#pragma once

#include "zvjni.h"

struct CAgreedMethod {
    const char* owner; // the widget kind that asks, named by a failure
    const char* name;
    const char* signature; // results: I, J or an object
};

// The method of the object's class; null when it has none.
jmethodID zvrt_find_agreed(jobject object, const CAgreedMethod& method);
// Calls a method found for the object's class. When the program raised, a routine-call exception
// naming the owner and the feature is left pending instead and the result is zero.
jvalue zvrt_call_agreed(jobject object, jmethodID id, const CAgreedMethod& method,
                        const jvalue* args = nullptr);
// Writes the object's integer field of that name, a 32-bit one first, else a 64-bit one; an object
// without either is left as it is.
void zvrt_set_agreed_field(jobject object, const char* name, jlong value);
