// The features of a repository class: attributes and constants (FieldEntry) and routines
// (MethodEntry). A feature belongs to the class whose feature list holds it as owner.
#pragma once

#include "ArgumentEntry.h"
#include "MyList.h"
#include "MyString.h"

class ClassEntry;

class AttributeEntry {
public:
    AttributeEntry(const char* name, const char* type, int modifiers);
    explicit AttributeEntry(ClassEntry* owner);
    // Features are deleted through this base by the class that owns them.
    virtual ~AttributeEntry() = default;
    AttributeEntry(const AttributeEntry&) = delete;
    AttributeEntry& operator=(const AttributeEntry&) = delete;

    // Equal name, equal type text and the same owner object, and both fields or both routines: a
    // routine is offered beside a field of its name (a record's accessor beside its component).
    virtual bool IsSame(AttributeEntry* other);
    virtual bool IsField() = 0;
    virtual bool IsMethod() = 0;
    virtual ClassEntry* GetTypeClass() = 0;
    virtual MyString GetText() = 0;
    // The type as resource files name the feature by it and features are looked up with it: the
    // type's name, or a Java feature's descriptor ("I", "()V"), which the program's machine needs.
    virtual const MyString& GetTypeText() const { return type_; }

    const MyString& GetName() const { return name_; }
    const MyString& GetType() const { return type_; }
    int GetModifiers() const { return modifiers_; }
    ClassEntry* GetOwner() const { return owner_; }
    void SetOwner(ClassEntry* owner) { owner_ = owner; }

protected:
    int modifiers_;
    ClassEntry* owner_;
    MyString name_;
    MyString type_;
};

class FieldEntry : public AttributeEntry {
public:
    using AttributeEntry::AttributeEntry;

    bool IsField() override { return true; }
    bool IsMethod() override { return false; }
    virtual bool IsConstant() = 0;
    virtual MyString GetConstantValue() = 0;
};

class MethodEntry : public AttributeEntry {
public:
    explicit MethodEntry(ClassEntry* owner);
    MethodEntry(const char* name, const char* type, int modifiers);
    // The argument records are the routine's own.
    ~MethodEntry() override;

    bool IsField() override { return false; }
    bool IsMethod() override { return true; }
    virtual bool IsFunction() = 0;
    virtual bool IsAbstract() = 0;
    virtual MyList<ArgumentEntry*>& GetArguments() = 0;

    bool HasUnresolvedArguments() const { return unresolvedArguments_ != 0; }

protected:
    MyList<ArgumentEntry*> arguments_;
    int unresolvedArguments_;
};
