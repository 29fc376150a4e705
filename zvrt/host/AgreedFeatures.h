// The features that the program's objects offer the run time under fixed names and signatures,
// outside the feature chains of the forms: the node protocol of tree views and the message
// function and window field of displayable objects. A program gives a handle in the 32 bits that
// the system's handles fit in, or whole in 64 bits. Each lookup and call clears what the program
// raised, so no exception of the program is left pending.
#pragma once

#include "zvjni.h"

#include <initializer_list>

struct CAgreedMethod {
    const char* owner; // the widget kind that asks, named by a failure
    const char* name;
    const char* signature; // results: I, J or an object
};

// The method of the object's class; null when it has none.
jmethodID zvrt_find_agreed(jobject object, const CAgreedMethod& method);
// The first of the methods, in the order given, that the object's class has, with its id in id;
// null when it has none of them.
const CAgreedMethod*
zvrt_find_first_agreed(jobject object, std::initializer_list<const CAgreedMethod*> methods, jmethodID& id);
// Calls a method found for the object's class. When the program raised, a routine-call exception
// naming the owner and the feature is left pending instead and the result is zero.
jvalue zvrt_call_agreed(jobject object, jmethodID id, const CAgreedMethod& method,
                        const jvalue* args = nullptr);
// The handle an answer of the method gives: a 64-bit one whole, a 32-bit one widened as the system
// widens a handle of 32 bits (with its sign).
jlong zvrt_agreed_handle(const jvalue& answer, const CAgreedMethod& method);
// Writes the object's integer field of that name, a 32-bit one first, else a 64-bit one; an object
// without either is left as it is.
void zvrt_set_agreed_field(jobject object, const char* name, jlong value);
