// The evaluator of feature chains: reads a chain to a value, writes a value into the field a chain
// names, runs a chain as a procedure call. The current object moves along the chain; the root
// object stays the program's object, from which every argument is evaluated. Every fault is thrown
// as a run-time exception; nothing done before it is undone.
#pragma once

#include "zvjni.h"

class stobject;

jvalue zvrt_evaluate(jobject current, jobject root, stobject* item);
void zvrt_assign(jobject current, jobject root, stobject* item, jvalue value);
jvalue zvrt_call(jobject current, jobject root, stobject* item);

// Calls the function or procedure of the item on the target with its arguments.
jvalue zvrt_internal_call_routine(jobject target, jobject root, stobject* item);
// A literal argument as a value of the program (strings as new strings), else its chain's value.
jvalue zvrt_internal_get_argument(jobject root, stobject* head);

// The child of that sign of the chain's last link; null for a null head or a link without it.
stobject* zvrt_chain_last_prop(stobject* head, int sign);
