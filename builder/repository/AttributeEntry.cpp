// Feature identity and the argument records that routines own.
#include "AttributeEntry.h"

// The owner stays null until a class takes the feature in with AddFeature.
AttributeEntry::AttributeEntry(const char* name, const char* type, int modifiers)
    : modifiers_(modifiers), owner_(nullptr), name_(name ? name : ""), type_(type ? type : "") {}

AttributeEntry::AttributeEntry(ClassEntry* owner) : modifiers_(0), owner_(owner) {}

// Owners are compared as pointers, so like features of two classes differ. The other feature must
// not be null.
bool AttributeEntry::IsSame(AttributeEntry* other) {
    return name_ == other->name_ && type_ == other->type_ && owner_ == other->owner_ &&
           IsField() == other->IsField();
}

MethodEntry::MethodEntry(ClassEntry* owner) : AttributeEntry(owner), unresolvedArguments_(0) {}

MethodEntry::MethodEntry(const char* name, const char* type, int modifiers)
    : AttributeEntry(name, type, modifiers), unresolvedArguments_(0) {}

// Every record put in the list must come from new and belong to this routine alone.
MethodEntry::~MethodEntry() {
    for (int i = 0; i < arguments_.GetCount(); ++i)
        delete arguments_[i];
}
