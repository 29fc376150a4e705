// One entry of a package: a class or a sub-package, owned by the element.
#pragma once

#include "MyString.h"

class ClassEntry;
class PackageEntry;

class PackageEntryElement {
public:
    explicit PackageEntryElement(ClassEntry* classEntry);
    explicit PackageEntryElement(PackageEntry* package);
    // Deletes the class or package through its own virtual destructor.
    virtual ~PackageEntryElement();
    PackageEntryElement(const PackageEntryElement&) = delete;
    PackageEntryElement& operator=(const PackageEntryElement&) = delete;

    bool IsClass() const { return isClass_ != 0; }
    void* GetObject() const;
    // The object as its kind, or null when the element holds the other kind.
    ClassEntry* GetClass() const { return classEntry_; }
    PackageEntry* GetPackage() const { return package_; }
    const MyString& GetName() const;
    // Same kind and, for classes, the classes' IsSame; for packages, equal names.
    bool IsSame(PackageEntryElement* other);
    // Hands the object back to the caller: the element no longer deletes it.
    void Disown();

private:
    unsigned char isClass_;
    ClassEntry* classEntry_;
    PackageEntry* package_;
};
