// The features of an Eiffel class: attributes and constants (EiffelFieldEntry) and routines
// (EiffelMethodEntry). Types are kept as class ids and found in the owner's project when asked.
#pragma once

#include "AttributeEntry.h"
#include "Modifiers.h"

class EiffelProject;

class EiffelFieldEntry : public FieldEntry {
public:
    EiffelFieldEntry(const char* name, const char* typeName, int modifiers, int typeId, const char* value);

    ClassEntry* GetTypeClass() override;
    // "name: TYPE", or "name: ?" for a type that is no class of the project.
    MyString GetText() override;
    bool IsConstant() override { return (modifiers_ & ModifierConstant) != 0; }
    MyString GetConstantValue() override { return constantValue_; }

private:
    int typeId_;
    MyString constantValue_;
};

class EiffelMethodEntry : public MethodEntry {
public:
    EiffelMethodEntry(const char* name, const char* typeName, int modifiers, int resultTypeId);
    ~EiffelMethodEntry() override = default;

    void AddArgument(const char* name, int typeId);
    ClassEntry* GetTypeClass() override;
    // "name(a: T,b: U): R"; without arguments no brackets, without a known result no ": R".
    MyString GetText() override;
    bool IsFunction() override { return resultTypeId_ != 0; }
    bool IsAbstract() override { return false; }
    // Finds each argument's class; one that is not found marks the routine unresolved.
    MyList<ArgumentEntry*>& GetArguments() override;

private:
    int resultTypeId_;
};

// The project in which the ids of a feature's owner are found; null for a feature of no class.
EiffelProject* ProjectOfFeature(const AttributeEntry& feature);
