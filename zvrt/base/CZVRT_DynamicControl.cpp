// The value expression of bound controls.
#include "CZVRT_DynamicControl.h"

#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

// Finds the value expression that GetIdentity later evaluates on the object, and takes the kind
// letter from the end of its chain. A missing expression fails the read, while a missing kind only
// asserts and leaves the letter unchanged.
bool CZVRT_DynamicControl::GetProperties() {
    if (!CZVRT_CommonControl::GetProperties())
        return false;
    valueExpression_ = ItemAt({Action, Callback});
    if (!valueExpression_) {
        zvrt_assert(ZVRT_SOURCE_FILE, __LINE__);
        return false;
    }
    stobject* last = valueExpression_;
    // For a chain A, B, C the loop stops at C, while valueExpression_ stays on the head A.
    while (stobject* next = zvf_get_prop(last, Callback))
        last = next;
    stobject* kind = zvf_get_prop(last, FeatureKind);
    if (!kind) {
        zvrt_assert(ZVRT_SOURCE_FILE, __LINE__);
        return true;
    }
    kindLetter_ = GetPropChar(kind);
    return true;
}

jobject CZVRT_DynamicControl::GetIdentity() {
    jobject identity = zvrt_get_eif_field_value(object_, valueExpression_).l;
    if (zvrt_exception_pending())
        ReportException("Exception (identity - Value)");
    return identity;
}
