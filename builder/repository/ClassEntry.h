// One class of a repository: its features (owned), its package and ancestors (references into
// the same repository), its modifier bits and its name without blanks.
#pragma once

#include "AttributeEntry.h"
#include "Modifiers.h"
#include "MyList.h"
#include "MyString.h"
#include "UniqueList.h"

class PackageEntry;

class ClassEntry : public UniqueList<AttributeEntry> {
public:
    ClassEntry(PackageEntry* package, const char* name, int modifiers = 0);
    ClassEntry(const ClassEntry&) = delete;
    ClassEntry& operator=(const ClassEntry&) = delete;

    // Deletes the features this class owns; features it only shares after a CopyFrom stay.
    void Clear() override;
    ~ClassEntry() override;
    // Takes ownership unless an equal feature is already there; a refused feature stays the
    // caller's (false).
    virtual bool AddFeature(AttributeEntry* feature);
    virtual bool IsSame(ClassEntry* other) = 0;
    virtual MyList<ClassEntry*>& GetAncestors() = 0;
    virtual bool IsInterface() { return false; }
    virtual bool IsPublic() { return (modifiers_ & ModifierPublic) != 0; }
    virtual bool IsFormClass() { return true; }
    virtual bool ConformsTo(ClassEntry* other) = 0;
    virtual bool IsArray() = 0;
    virtual ClassEntry* GetArrayElementClass() = 0;
    virtual const MyString& GetFullName() { return name_; }
    // Takes over the other's feature objects (this class becomes their owner), package,
    // ancestors, modifiers and name.
    virtual void CopyFrom(ClassEntry& other);
    virtual MyString GetText() = 0;
    virtual void EnsureLoaded() {}
    virtual void Reload() {}
    // The first feature of that exact name and type text.
    virtual AttributeEntry* FindFeature(const char* name, const char* type);

    const MyString& GetName() const { return name_; }
    PackageEntry* GetPackage() const { return package_; }
    int GetModifiers() const { return modifiers_; }

protected:
    PackageEntry* package_;
    MyList<ClassEntry*> ancestors_;
    int modifiers_;
    MyString name_;

private:
    void DeleteOwnFeaturesExcept(ClassEntry* sharer);
    bool Lists(AttributeEntry* feature) const;
};
