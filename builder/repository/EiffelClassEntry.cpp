// Ancestors, conformance, arrays and feature lookup of Eiffel classes.
#include "EiffelClassEntry.h"

#include "EiffelClusterEntry.h"
#include "EiffelProject.h"

#include <cstring>

// Marks a class as being visited for the lifetime of one call. With A inheriting B and B
// inheriting A, a search enters A, then B, and is refused at the second A, which ends the
// recursion.
class EiffelClassEntry::Visit {
public:
    explicit Visit(EiffelClassEntry& entry) : entry_(entry), entered_(!entry.visiting_) {
        entry_.visiting_ = true;
    }
    ~Visit() {
        // The inner, refused visit must leave the mark alone, since the outer one still relies on
        // it. Once the outer visit ends, the class can be reached again by another path.
        if (entered_)
            entry_.visiting_ = false;
    }
    bool Entered() const { return entered_; }

private:
    EiffelClassEntry& entry_;
    bool entered_;
};

EiffelClassEntry::EiffelClassEntry(EiffelClusterEntry* cluster, const char* name, int classId)
    : ClassEntry(cluster, name, ModifierPublic), classId_(classId), expanded_(0), generic_(0),
      visiting_(false) {}

// Basic classes are built without a cluster and so fall back to the process's repository.
EiffelProject* EiffelClassEntry::GetProject() const {
    auto* cluster = dynamic_cast<EiffelClusterEntry*>(package_);
    return cluster ? cluster->GetProject() : &TheEiffelProject();
}

bool EiffelClassEntry::IsSame(ClassEntry* other) {
    auto* eiffel = dynamic_cast<EiffelClassEntry*>(other);
    if (!eiffel)
        return false;
    // The test for 0 keeps the basic classes apart: BOOLEAN and INTEGER both carry id 0 and would
    // otherwise count as the same class.
    return eiffel == this || (classId_ != 0 && classId_ == eiffel->classId_);
}

MyList<ClassEntry*>& EiffelClassEntry::GetAncestors() {
    if (!ancestorIds_)
        return ancestors_;
    // Moving the ids out makes this a one-time step, later calls returning the finished list. Call
    // it after the load has ended: an ancestor whose cluster is not read yet would be left out for
    // good.
    std::unique_ptr<MyList<int>> ids = std::move(ancestorIds_);
    ancestors_.Clear();
    for (int i = 0; i < ids->GetCount(); ++i)
        if (ClassEntry* ancestor = GetProject()->FindClassById((*ids)[i]))
            ancestors_.Add(ancestor);
    return ancestors_;
}

bool EiffelClassEntry::IsFormClass() {
    ClassEntry* displayable = GetProject()->FindClass("DISPLAYABLE");
    // When the project has no DISPLAYABLE there is no basic class to stand in for it, so no class
    // counts as a form class.
    return displayable && ConformsTo(displayable);
}

// Expandedness must match before anything else, even identity. After that a class conforms to
// itself, to a derivation of the same generic class by its parameters, and otherwise through any
// of its ancestors.
bool EiffelClassEntry::ConformsTo(ClassEntry* other) {
    auto* target = dynamic_cast<EiffelClassEntry*>(other);
    if (!target || expanded_ != target->expanded_)
        return false;
    if (IsSame(target))
        return true;
    Visit visit(*this);
    if (!visit.Entered())
        return false;
    // The ancestors decide unless both classes carry the same non-zero template value; then the
    // parameters alone decide.
    if (generic_ != target->generic_ || !generic_) {
        MyList<ClassEntry*>& ancestors = GetAncestors();
        for (int i = 0; i < ancestors.GetCount(); ++i)
            if (ancestors[i]->ConformsTo(target))
                return true;
        return false;
    }
    return FormalGenericsConform(*target);
}

// Two derivations of one generic class conform when their actual parameters do, pair by pair.
bool EiffelClassEntry::FormalGenericsConform(EiffelClassEntry& other) {
    const int count = formalGenerics_.GetCount();
    // Lists that are empty or differ in length cannot be paired, so they do not conform.
    if (count == 0 || count != other.formalGenerics_.GetCount())
        return false;
    for (int i = 0; i < count; ++i) {
        ClassEntry* mine = GetProject()->FindClassById(formalGenerics_[i]);
        ClassEntry* theirs = other.GetProject()->FindClassById(other.formalGenerics_[i]);
        if (!mine || !theirs || !mine->ConformsTo(theirs))
            return false;
    }
    return true;
}

// The name settles it for a direct array; other classes are arrays when some ancestor is one.
bool EiffelClassEntry::IsArray() {
    if (name_.StartsWith("ARRAY[") || name_.StartsWith("ARRAY ["))
        return true;
    Visit visit(*this);
    if (!visit.Entered())
        return false;
    MyList<ClassEntry*>& ancestors = GetAncestors();
    for (int i = 0; i < ancestors.GetCount(); ++i)
        if (ancestors[i]->IsArray())
            return true;
    return false;
}

ClassEntry* EiffelClassEntry::GetArrayElementClass() {
    if (!IsArray())
        return nullptr;
    // For "ARRAY[INTEGER]" the trimming leaves "INTEGER]", and dropping the last character gives
    // "INTEGER", which is found in the project or else among the basic classes.
    MyString element(name_);
    element.TrimThrough('[', false);
    while (element.StartsWith(" "))
        element.DropFirst();
    element.DropLast();
    return GetProject()->FindClass(element.c_str());
}

AttributeEntry* EiffelClassEntry::FindFeature(const char* name, const char* type) {
    if (!name)
        return nullptr;
    // Own features are searched before the visit starts, so a redefinition here hides the
    // ancestor's feature of the same name.
    for (int i = 0; i < count_; ++i)
        if (items_[i] && std::strcmp(items_[i]->GetName().c_str(), name) == 0)
            return items_[i];
    Visit visit(*this);
    if (!visit.Entered())
        return nullptr;
    MyList<ClassEntry*>& ancestors = GetAncestors();
    for (int i = 0; i < ancestors.GetCount(); ++i)
        if (AttributeEntry* found = ancestors[i]->FindFeature(name, type))
            return found;
    return nullptr;
}

void EiffelClassEntry::CopyFrom(EiffelClassEntry& other) {
    if (&other == this)
        return;
    ClassEntry::CopyFrom(other);
    // Ids still waiting are copied into a separate list, so each class resolves its own. A null
    // means the other has resolved its ancestors already, and the base copy has brought them
    // along.
    ancestorIds_ = other.ancestorIds_ ? std::make_unique<MyList<int>>(*other.ancestorIds_) : nullptr;
    classId_ = other.classId_;
}

EiffelClassEntry* BasicEiffelClass(const char* name) {
    // Built on the first call and shared by all callers, who must not delete them; reloading the
    // project leaves them in place.
    static EiffelClassEntry basics[] = {{nullptr, "BOOLEAN", 0}, {nullptr, "INTEGER", 0},
                                        {nullptr, "STRING", 0},  {nullptr, "CHARACTER", 0},
                                        {nullptr, "REAL", 0},    {nullptr, "DOUBLE", 0}};
    if (!name)
        return nullptr;
    for (EiffelClassEntry& basic : basics)
        if (std::strcmp(basic.GetName().c_str(), name) == 0)
            return &basic;
    return nullptr;
}
