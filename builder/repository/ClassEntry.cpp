// Feature ownership and lookup shared by the Eiffel and Java classes.
#include "ClassEntry.h"

#include "RemoveSpaces.h"

#include <cstring>

ClassEntry::ClassEntry(PackageEntry* package, const char* name, int modifiers)
    : package_(package), modifiers_(modifiers), name_(name ? name : "") {
    // The spaces are removed in place, in the name's own buffer.
    RemoveSpaces(&name_.At(0));
}

void ClassEntry::Clear() {
    DeleteOwnFeaturesExcept(nullptr);
}

ClassEntry::~ClassEntry() {
    ClassEntry::Clear();
}

// Adding a feature also moves its ownership here: a class that listed it before no longer deletes
// it when cleared.
bool ClassEntry::AddFeature(AttributeEntry* feature) {
    feature->SetOwner(this);
    return Add(feature);
}

void ClassEntry::CopyFrom(ClassEntry& other) {
    // Going on would set count_ to 0 and leave nothing to copy from.
    if (&other == this)
        return;
    // Features of ours that the other shares are about to be listed again, not freed.
    DeleteOwnFeaturesExcept(&other);
    // The features themselves are shared, not duplicated, and this class becomes their owner.
    for (int i = 0; i < other.count_; ++i)
        if (other.items_[i])
            AddFeature(other.items_[i]);
    package_ = other.package_;
    ancestors_.Assign(other.ancestors_);
    modifiers_ = other.modifiers_;
    name_ = other.name_;
}

// The first feature whose name and type text both match exactly is returned, so a Java routine is
// found by its descriptor, such as "()V". The class is loaded first, as the list may not be filled
// yet.
AttributeEntry* ClassEntry::FindFeature(const char* name, const char* type) {
    EnsureLoaded();
    if (!name || !type)
        return nullptr;
    for (int i = 0; i < count_; ++i) {
        AttributeEntry* feature = items_[i];
        if (feature && std::strcmp(feature->GetName().c_str(), name) == 0 &&
            std::strcmp(feature->GetTypeText().c_str(), type) == 0)
            return feature;
    }
    return nullptr;
}

// Features with another owner are dropped from the list but not freed, and so are those the sharer
// lists; a null sharer spares none of its own.
void ClassEntry::DeleteOwnFeaturesExcept(ClassEntry* sharer) {
    for (int i = 0; i < count_; ++i) {
        AttributeEntry* feature = items_[i];
        if (feature && feature->GetOwner() == this && !(sharer && sharer->Lists(feature)))
            delete feature;
    }
    count_ = 0;
}

bool ClassEntry::Lists(AttributeEntry* feature) const {
    for (int i = 0; i < count_; ++i)
        if (items_[i] == feature)
            return true;
    return false;
}
