// One argument of a routine: its name (possibly none) and its type, either a class of the
// repository or, for Eiffel, a class id resolved later.
#pragma once

#include "MyString.h"

class ClassEntry;

class ArgumentEntry {
public:
    ArgumentEntry(const char* name, ClassEntry* typeClass);
    ArgumentEntry(const char* name, int typeId);

    void SetTypeClass(ClassEntry* typeClass) { typeClass_ = typeClass; }
    ClassEntry* GetTypeClass() const { return typeClass_; }
    int GetTypeId() const { return typeId_; }
    const MyString& GetName() const { return name_; }
    bool IsUnnamed() const { return unnamed_ != 0; }
    // "name: TYPE", or the type alone for an unnamed argument; "?" stands for an unknown type.
    MyString GetText() const;

private:
    MyString name_;
    ClassEntry* typeClass_;
    int typeId_;
    int unnamed_;
};
