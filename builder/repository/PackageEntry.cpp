// Package ownership and the case-blind lookup of packages by dotted name.
#include "PackageEntry.h"

#include "ClassEntry.h"

// A null name is stored as the empty text, so GetName can be used on any package.
PackageEntry::PackageEntry(const char* name) : name_(name ? name : ""), noFormClasses_(0) {}

// Deleting an element also deletes the class or sub-package it still holds, so pointers obtained
// earlier from FindPackage dangle afterwards.
void PackageEntry::Clear() {
    for (int i = 0; i < count_; ++i)
        delete items_[i];
    // With the count at zero, the destructor's own Clear after an explicit one finds nothing left
    // to delete twice.
    count_ = 0;
}

PackageEntry::~PackageEntry() {
    // The class is spelled out because an override in a derived class can no longer run at this
    // point.
    PackageEntry::Clear();
}

bool PackageEntry::AddPackage(PackageEntry* package) {
    return AddElement(new PackageEntryElement(package));
}

bool PackageEntry::AddClass(ClassEntry* classEntry) {
    return AddElement(new PackageEntryElement(classEntry));
}

bool PackageEntry::AddElement(PackageEntryElement* element) {
    if (Add(element))
        return true;
    // Deleting the refused wrapper would otherwise delete the caller's object with it; after false
    // the caller still owns that object.
    element->Disown();
    delete element;
    return false;
}

// Resolves a dotted name from the outside in: "java/lang/ref" becomes "JAVA.LANG.REF", the call
// for "JAVA.LANG" finds the parent through "JAVA", and the full name is then sought among that
// parent's elements.
PackageEntry* PackageEntry::FindPackage(const char* name) {
    MyString wanted(name ? name : "");
    wanted.Replace('/', '.');
    wanted = wanted.ToUpper();
    MyString prefix(wanted);
    prefix.CutAt('.', false);
    // An unchanged prefix means there is no dot left, which ends the recursion at this package's
    // direct elements.
    if (prefix == wanted)
        return FindPackageElement(wanted);
    // Sub-packages carry their full dotted names: "java.lang" is an element of "java".
    PackageEntry* parent = FindPackage(prefix.c_str());
    // A missing parent at any level makes the whole lookup null.
    return parent ? parent->FindPackageElement(wanted) : nullptr;
}

PackageEntry* PackageEntry::FindPackageElement(const MyString& upperName) {
    for (int i = 0; i < count_; ++i) {
        // Class elements give null here and are passed over, as are null slots.
        PackageEntry* package = items_[i] ? items_[i]->GetPackage() : nullptr;
        if (package && package->GetName().ToUpper() == upperName)
            return package;
    }
    return nullptr;
}

PackageList::~PackageList() = default;
