// Package elements: the owning link between a package and its classes and sub-packages.
#include "PackageEntryElement.h"

#include "ClassEntry.h"
#include "PackageEntry.h"

PackageEntryElement::PackageEntryElement(ClassEntry* classEntry)
    : isClass_(1), classEntry_(classEntry), package_(nullptr) {}

PackageEntryElement::PackageEntryElement(PackageEntry* package)
    : isClass_(0), classEntry_(nullptr), package_(package) {}

PackageEntryElement::~PackageEntryElement() {
    // The constructors set at most one of the two pointers and Disown clears both; deleting null
    // does nothing, so the kind needs no check.
    delete classEntry_;
    delete package_;
}

// The result carries no type, so a caller must ask IsClass before casting it.
void* PackageEntryElement::GetObject() const {
    if (IsClass())
        return classEntry_;
    return package_;
}

const MyString& PackageEntryElement::GetName() const {
    // Static, so the returned reference stays valid when the element holds nothing, as after
    // Disown.
    static const MyString none;
    if (classEntry_)
        return classEntry_->GetName();
    return package_ ? package_->GetName() : none;
}

bool PackageEntryElement::IsSame(PackageEntryElement* other) {
    if (isClass_ != other->isClass_)
        return false;
    // An element whose class is null equals no other element, while packages are compared by name,
    // with case significant.
    if (IsClass())
        return classEntry_ && other->classEntry_ && classEntry_->IsSame(other->classEntry_);
    return GetName() == other->GetName();
}

// The kind flag stays as it was, so IsClass still answers for the emptied element.
void PackageEntryElement::Disown() {
    classEntry_ = nullptr;
    package_ = nullptr;
}
