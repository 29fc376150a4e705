// A small concrete repository for the tests of the data model: packages found by class name,
// classes equal by name that conform through their ancestors, and plain fields and routines.
// Each kind counts its live objects, so tests can see who deletes what.
#pragma once

#include "AttributeEntry.h"
#include "ClassEntry.h"
#include "PackageEntry.h"

#include <cstring>

namespace zvtest {

// The kind passes itself as the template argument, which gives each kind its own counter. Tests
// compare the counter before and after a step, so objects left by other tests do not matter.
template <class Kind> struct Counted {
    static int live;
    Counted() { ++live; }
    ~Counted() { --live; }
};
template <class Kind> int Counted<Kind>::live = 0;

class TestPackage : public PackageEntry, public Counted<TestPackage> {
public:
    using PackageEntry::PackageEntry;
    // Looks at the direct classes of this package and not into sub-packages. Case counts, and a
    // package with the wanted name is skipped. Null means not found.
    ClassEntry* FindClass(const char* name) override {
        for (int i = 0; i < GetCount(); ++i)
            if (ItemAt(i)->IsClass() && std::strcmp(ItemAt(i)->GetName().c_str(), name) == 0)
                return ItemAt(i)->GetClass();
        return nullptr;
    }
};

class TestClass : public ClassEntry, public Counted<TestClass> {
public:
    TestClass(PackageEntry* package, const char* name, int modifiers = 0)
        : ClassEntry(package, name, modifiers) {}
    void AddAncestor(ClassEntry* ancestor) { ancestors_.Add(ancestor); }

    // The name alone decides; package and modifiers are ignored.
    bool IsSame(ClassEntry* other) override { return GetName() == other->GetName(); }
    MyList<ClassEntry*>& GetAncestors() override { return ancestors_; }
    // A class conforms to itself, then the ancestors are asked in turn, depth first. If C has
    // ancestor B and B has A, C asks B, B asks A, and A matches itself. Nothing records visited
    // classes, so the ancestors must not form a cycle.
    bool ConformsTo(ClassEntry* other) override {
        if (IsSame(other))
            return true;
        for (int i = 0; i < ancestors_.GetCount(); ++i)
            if (ancestors_[i]->ConformsTo(other))
                return true;
        return false;
    }
    bool IsArray() override { return false; }
    ClassEntry* GetArrayElementClass() override { return nullptr; }
    MyString GetText() override { return GetName(); }
};

class TestField : public FieldEntry, public Counted<TestField> {
public:
    TestField(const char* name, const char* type) : FieldEntry(name, type, 0) {}
    // The type is known as text only, so there is no class to return.
    ClassEntry* GetTypeClass() override { return nullptr; }
    MyString GetText() override { return GetName(); }
    bool IsConstant() override { return false; }
    MyString GetConstantValue() override { return MyString(); }
};

class TestMethod : public MethodEntry, public Counted<TestMethod> {
public:
    TestMethod(const char* name, const char* type) : MethodEntry(name, type, 0) {}
    void AddArgument(ArgumentEntry* argument) { arguments_.Add(argument); }
    ClassEntry* GetTypeClass() override { return nullptr; }
    MyString GetText() override { return GetName(); }
    // An empty type text marks a procedure, any other text a function.
    bool IsFunction() override { return GetType().GetLength() > 0; }
    bool IsAbstract() override { return false; }
    MyList<ArgumentEntry*>& GetArguments() override { return arguments_; }
};

} // namespace zvtest
