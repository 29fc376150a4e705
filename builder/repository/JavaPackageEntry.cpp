/*
 * Names a package from a path and keeps its class list free of duplicates while classes are added
 * or taken over, deciding ownership at each add: what the package refuses is deleted on the spot.
 */
#include "JavaPackageEntry.h"

#include "JavaClassEntry.h"

#include <cstring>

namespace {

MyString PackageNameOfPath(const char* path) {
    MyString name(path ? path : "");
    int length = name.GetLength();
    if (length > 0 && name.At(length - 1) == '/')
        name.DropLast();
    name.Replace('/', '.');
    return name;
}

} // namespace

JavaPackageEntry::JavaPackageEntry(const char* path) : PackageEntry(PackageNameOfPath(path).c_str()) {}

ClassEntry* JavaPackageEntry::FindClassElement(PackageEntry& package, const char* name) {
    for (int i = 0; i < package.GetCount(); ++i) {
        ClassEntry* found = package[i] ? package[i]->GetClass() : nullptr;
        if (found && std::strcmp(found->GetName().c_str(), name) == 0)
            return found;
    }
    return nullptr;
}

void JavaPackageEntry::AddNewClass(PackageEntry& package, ClassEntry* classEntry) {
    if (!package.AddClass(classEntry))
        delete classEntry;
}

ClassEntry* JavaPackageEntry::FindClass(const char* name) {
    return name ? FindClassElement(*this, name) : nullptr;
}

void JavaPackageEntry::CopyFrom(JavaPackageEntry& other) {
    if (&other == this)
        return;
    // Clear comes after the self test, which keeps a copy onto itself from losing its own
    // elements.
    Clear();
    for (int i = 0; i < other.GetCount(); ++i)
        if (!Add(other[i]))
            delete other[i];
    // The qualified call only resets the count; the elements now belong to this package or are
    // already deleted, so the other must not delete them.
    other.MyList<PackageEntryElement*>::Clear();
    name_ = other.name_;
}

void JavaPackageEntry::AddClassByName(const char* name) {
    AddNewClass(*this, new JavaClassEntry(this, name));
}
