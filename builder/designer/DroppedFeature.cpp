/*
 * Looks through a dragged item to the class feature behind it; an item that is null or no
 * CJavaAttribute gets false from both functions.
 */
#include "DroppedFeature.h"

#include "AttributeEntry.h"
#include "CJavaAttribute.h"

bool HasUnresolvedArguments(CJavaItem* item) {
    auto* attribute = dynamic_cast<CJavaAttribute*>(item);
    AttributeEntry* feature = attribute ? attribute->GetFeature() : nullptr;
    if (!feature || !feature->IsMethod())
        return false;
    // The unchecked cast relies on the IsMethod test above.
    auto* method = static_cast<MethodEntry*>(feature);
    // The argument types are resolved when they are first asked for.
    method->GetArguments();
    return method->HasUnresolvedArguments();
}

bool IsProcedureItem(CJavaItem* item) {
    auto* attribute = dynamic_cast<CJavaAttribute*>(item);
    return attribute && attribute->IsProcedure();
}
