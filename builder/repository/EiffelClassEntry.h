// One class of an Eiffel project as the compiler library describes it, and the six basic classes
// that stand for BOOLEAN ... DOUBLE when the project has none of its own.
#pragma once

#include "ClassEntry.h"

#include <memory>

class EiffelClusterEntry;
class EiffelProject;

class EiffelClassEntry : public ClassEntry {
public:
    EiffelClassEntry(EiffelClusterEntry* cluster, const char* name, int classId);

    // Equal class ids; a class without id (a basic class) is only itself.
    bool IsSame(ClassEntry* other) override;
    // Resolves the ancestor ids of the load on the first call; ids naming no class are skipped.
    MyList<ClassEntry*>& GetAncestors() override;
    // Conforms to the project's DISPLAYABLE.
    bool IsFormClass() override;
    bool ConformsTo(ClassEntry* other) override;
    bool IsArray() override;
    ClassEntry* GetArrayElementClass() override;
    using ClassEntry::CopyFrom;
    MyString GetText() override { return GetName(); }
    // The class's own features by name, then its ancestors' in order; the type is not compared.
    AttributeEntry* FindFeature(const char* name, const char* type) override;
    virtual void CopyFrom(EiffelClassEntry& other);

    bool IsExpanded() const { return expanded_ != 0; }
    int GetClassId() const { return classId_; }
    // The project whose classes the ids of this class name.
    EiffelProject* GetProject() const;

private:
    friend class EiffelProjectLoader;

    // Ancestor chains come from the library: a cycle there must not recurse for ever.
    class Visit;

    bool FormalGenericsConform(EiffelClassEntry& other);

    int classId_;
    int expanded_;
    std::unique_ptr<MyList<int>> ancestorIds_;
    int generic_;
    MyList<int> formalGenerics_;
    bool visiting_;
};

// The basic class of that name ("BOOLEAN", "INTEGER", "STRING", "CHARACTER", "REAL", "DOUBLE"),
// alive for the whole process; null for any other name.
EiffelClassEntry* BasicEiffelClass(const char* name);
