// Packages of a repository: a Java package or an Eiffel cluster (PackageEntry) and the root of
// one repository (PackageList). A package owns its elements and, through them, everything below.
#pragma once

#include "MyString.h"
#include "PackageEntryElement.h"
#include "UniqueList.h"

class ClassEntry;

class PackageEntry : public UniqueList<PackageEntryElement> {
public:
    explicit PackageEntry(const char* name);
    PackageEntry(const PackageEntry&) = delete;
    PackageEntry& operator=(const PackageEntry&) = delete;

    // Deletes every element, and with them every class and sub-package below.
    void Clear() override;
    ~PackageEntry() override;
    virtual ClassEntry* FindClass(const char* name) = 0;
    // Wrap the object in a new element; false when an equal one is already there, and the object
    // then stays the caller's.
    virtual bool AddPackage(PackageEntry* package);
    virtual bool AddClass(ClassEntry* classEntry);

    // The sub-package of that dotted (or slash-separated) name below this one, ignoring case.
    PackageEntry* FindPackage(const char* name);
    void MarkNoFormClasses() { noFormClasses_ = 1; }
    bool HasNoFormClasses() const { return noFormClasses_ != 0; }
    const MyString& GetName() const { return name_; }

protected:
    MyString name_;
    int noFormClasses_;

private:
    bool AddElement(PackageEntryElement* element);
    PackageEntry* FindPackageElement(const MyString& upperName);
};

class PackageList : public PackageEntry {
public:
    PackageList() : PackageEntry(".") {}
    ~PackageList() override;
};
