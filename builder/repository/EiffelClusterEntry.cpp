// Class lookup inside one cluster.
#include "EiffelClusterEntry.h"

#include "ClassEntry.h"

#include <cstring>

ClassEntry* EiffelClusterEntry::FindClass(const char* name) {
    if (!name)
        return nullptr;
    // Elements that are not classes are passed over before their names are compared, and the
    // comparison is case-sensitive.
    for (int i = 0; i < count_; ++i)
        if (items_[i] && items_[i]->IsClass() && std::strcmp(items_[i]->GetName().c_str(), name) == 0)
            return items_[i]->GetClass();
    return nullptr;
}
