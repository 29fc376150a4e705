/*
 * Answers a field's questions from the texts and bits captured at construction, looking its type's
 * class up on each request.
 */
#include "JavaFieldEntry.h"

#include "JavaTypeName.h"
#include "Modifiers.h"

JavaFieldEntry::JavaFieldEntry(const char* name, const char* type, int modifiers, const char* declaration,
                               bool primitive)
    : FieldEntry(name, type, modifiers), declaration_(declaration), primitive_(primitive ? 1 : 0),
      descriptor_(JavaDescriptor(type, primitive)) {}

ClassEntry* JavaFieldEntry::GetTypeClass() {
    return JavaTypeClass(type_.c_str(), IsPrimitive());
}

bool JavaFieldEntry::IsConstant() {
    // Both bits must be set; a field with static alone is no constant.
    const int constant = ModifierStatic | ModifierConstant;
    return (modifiers_ & constant) == constant;
}
