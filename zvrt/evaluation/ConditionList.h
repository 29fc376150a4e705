// Condition lists of action programs: boolean feature chains joined in and-mode, or in or-mode when
// the list's first child is a true flag. Evaluation stops at the first chain that decides.
#pragma once

#include "zvjni.h"

class stobject;

// An empty list holds in and-mode and fails in or-mode. A chain that leaves a pending exception
// throws a CWidgetException "Exception (boolean call)"; the exception stays pending.
bool zvrt_condition_holds(jobject object, stobject* list);
