// One Java package of the repository: its dotted full name ("java.lang", never relative to its
// parent), its sub-packages one level deeper and its classes.
#pragma once

#include "PackageEntry.h"

class JavaPackageEntry : public PackageEntry {
public:
    // From a '/'-separated path: "java/lang/" gives "java.lang".
    explicit JavaPackageEntry(const char* path);

    ClassEntry* FindClass(const char* name) override;
    // Takes over the other's elements (the other is left empty, so each element keeps one
    // owner) and its name.
    virtual void CopyFrom(JavaPackageEntry& other);
    // Adds a new class of that simple name; an equal class already here is kept instead.
    void AddClassByName(const char* name);

    // The first class element of a package with that name (case-sensitive), or null.
    static ClassEntry* FindClassElement(PackageEntry& package, const char* name);
    // Adds a class to a package, deleting it when the package already lists an equal one.
    static void AddNewClass(PackageEntry& package, ClassEntry* classEntry);
};
