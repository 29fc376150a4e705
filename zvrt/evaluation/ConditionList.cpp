// The evaluation of a condition list.
#include "ConditionList.h"

#include "CWidgetException.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

namespace {

bool ChainIsTrue(jobject object, stobject* chain) {
    jvalue value = zvrt_get_eif_field_value(object, chain);
    if (zvrt_exception_pending())
        throw new CWidgetException("Exception (boolean call)");
    // A BOOLEAN feature of an Eiffel program answers in one byte; the rest of the cell is noise.
    if (zvf_get_prop(chain, zvid::Flag))
        return value.z != 0;
    return value.j != 0;
}

} // namespace

bool zvrt_condition_holds(jobject object, stobject* list) {
    if (!list)
        return true;
    int pos = zvf_get_first_prop_position(list);
    bool orMode = false;
    stobject* first = pos ? zvf_item_by_position(list, pos) : nullptr;
    if (first && zvf_get_item_sign(first) == zvid::Flag) {
        orMode = zvf_get_prop_boo(first) != 0;
        pos = zvf_get_next_prop_position(list, pos);
    }
    bool going = true;
    for (; pos && going; pos = zvf_get_next_prop_position(list, pos)) {
        stobject* chain = zvf_item_by_position(list, pos);
        if (zvf_get_item_sign(chain) == zvid::NoOp)
            continue;
        bool truth = ChainIsTrue(object, chain);
        going = orMode ? !truth : truth;
    }
    return orMode ? !going : going;
}
