/*
 * Publishes one repository with its basic classes and tells registered holders when entries go and
 * come back. A project change runs in order: RepositoryWillChange while the old entries still
 * exist, SetCurrentRepository with the new repository, then RepositoryChanged, when holders look
 * their classes up again. Holders join and leave the shared list through their constructor and
 * destructor.
 */
#include "CurrentRepository.h"

#include "ClassEntry.h"
#include "JavaPackageList.h"

#include <algorithm>
#include <string>
#include <vector>

PackageList* CurrentRepository = nullptr;
ClassEntry* BooleanClass = nullptr;
ClassEntry* ByteClass = nullptr;
ClassEntry* ShortClass = nullptr;
ClassEntry* IntegerClass = nullptr;
ClassEntry* StringClass = nullptr;
ClassEntry* CharacterClass = nullptr;
ClassEntry* RealClass = nullptr;
ClassEntry* DoubleClass = nullptr;

namespace {

struct BasicClass {
    ClassEntry** reference;
    const char* javaName;
    const char* eiffelName; // null: Eiffel has no such class
};

const BasicClass kBasicClasses[] = {
    {&BooleanClass, "Z", "BOOLEAN"},
    {&ByteClass, "B", nullptr},
    {&ShortClass, "S", nullptr},
    {&IntegerClass, "I", "INTEGER"},
    {&StringClass, "java/lang/String", "STRING"},
    {&CharacterClass, "C", "CHARACTER"},
    {&RealClass, "F", "REAL"},
    {&DoubleClass, "D", "DOUBLE"},
};

// A local static is built on first use, so a holder constructed during static initialization
// already finds the list.
std::vector<RepositoryHolder*>& Holders() {
    static std::vector<RepositoryHolder*> holders;
    return holders;
}

struct OpenedProject {
    bool known = false;
    int type = 0;
    std::string name;
};

OpenedProject& LastProject() {
    static OpenedProject project;
    return project;
}

// A holder may come or go while another one is told: each holder of the list as it was is told
// once, unless it has gone by then.
template <typename Tell> void TellHolders(Tell tell) {
    // A copy is walked because a told holder may create or destroy others, which would invalidate
    // iterators into the live list.
    const std::vector<RepositoryHolder*> holders = Holders();
    for (RepositoryHolder* holder : holders) {
        const std::vector<RepositoryHolder*>& now = Holders();
        // Only the pointer value is compared here; a holder destroyed meanwhile is never
        // dereferenced.
        if (std::find(now.begin(), now.end(), holder) != now.end())
            tell(*holder);
    }
}

} // namespace

void SetCurrentRepository(PackageList* repository) {
    CurrentRepository = repository;
    const bool java = dynamic_cast<JavaPackageList*>(repository) != nullptr;
    for (const BasicClass& basic : kBasicClasses) {
        // All eight references are assigned on each call, so none keeps an entry of the previous
        // repository. In an Eiffel repository ByteClass becomes null; with a null repository all
        // of them do.
        const char* name = java ? basic.javaName : basic.eiffelName;
        *basic.reference = repository && name ? repository->FindClass(name) : nullptr;
    }
}

bool IsSameEntry(ClassEntry* a, ClassEntry* b) {
    return a && b && (a == b || a->IsSame(b));
}

RepositoryHolder::RepositoryHolder() {
    Holders().push_back(this);
}

RepositoryHolder::~RepositoryHolder() {
    std::vector<RepositoryHolder*>& holders = Holders();
    holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
}

bool RepositoryWillChange(int projectType, const char* projectName) {
    OpenedProject& last = LastProject();
    const std::string name = projectName ? projectName : "";
    // The first call only records its project, since known is still false; repeating the same type
    // and name tells nobody.
    const bool changes = last.known && (last.type != projectType || last.name != name);
    last = {true, projectType, name};
    if (!changes)
        return false;
    TellHolders([](RepositoryHolder& holder) { holder.RepositoryClosing(); });
    return true;
}

void RepositoryChanged() {
    TellHolders([](RepositoryHolder& holder) { holder.RepositoryOpened(); });
}

void ReloadClassForHolders(ClassEntry* reloaded, void (*reload)(ClassEntry*)) {
    TellHolders([reloaded](RepositoryHolder& holder) { holder.ClassReloading(reloaded); });
    try {
        reload(reloaded);
    } catch (...) {
        // Holders let go of the class's features before the reload, so they are told to show it
        // again even when it throws.
        TellHolders([reloaded](RepositoryHolder& holder) { holder.ClassReloaded(reloaded); });
        throw;
    }
    TellHolders([reloaded](RepositoryHolder& holder) { holder.ClassReloaded(reloaded); });
}
