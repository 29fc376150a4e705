// Argument records and their text in feature lists.
#include "ArgumentEntry.h"

#include "ClassEntry.h"

// Only a null name makes the argument unnamed; an empty one is stored alike but still counts as a
// name.
ArgumentEntry::ArgumentEntry(const char* name, ClassEntry* typeClass)
    : name_(name ? name : ""), typeClass_(typeClass), typeId_(0), unnamed_(name ? 0 : 1) {}

ArgumentEntry::ArgumentEntry(const char* name, int typeId)
    : name_(name ? name : ""), typeClass_(nullptr), typeId_(typeId), unnamed_(name ? 0 : 1) {}

// An argument "count" made with a type id reads "count: ?" until SetTypeClass supplies the class.
MyString ArgumentEntry::GetText() const {
    MyString type = typeClass_ ? typeClass_->GetText() : MyString("?");
    if (unnamed_)
        return type;
    MyString text(name_);
    text += ": ";
    text += type;
    return text;
}
