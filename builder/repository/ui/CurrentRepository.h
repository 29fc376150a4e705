// The repository of the resource project whose class view was built last, and the basic classes
// looked up in it, shared by the class trees, the expression writers, the property pages and the
// designer. Holders of class entries hear when the repository is read again for another project
// or folder, which frees every entry, so that they find their classes again by name.
#pragma once

class ClassEntry;
class PackageList;

extern PackageList* CurrentRepository;
extern ClassEntry* BooleanClass;
extern ClassEntry* ByteClass;
extern ClassEntry* ShortClass;
extern ClassEntry* IntegerClass;
extern ClassEntry* StringClass;
extern ClassEntry* CharacterClass;
extern ClassEntry* RealClass;
extern ClassEntry* DoubleClass;

// Publishes the repository (none for a resource file of no known type) and looks up the basic
// classes in it, by their Java names in a Java repository and by their Eiffel names otherwise.
void SetCurrentRepository(PackageList* repository);

// The same class: one entry, or two that the repository counts as the same.
bool IsSameEntry(ClassEntry* a, ClassEntry* b);

class RepositoryHolder {
public:
    RepositoryHolder();
    virtual ~RepositoryHolder();
    RepositoryHolder(const RepositoryHolder&) = delete;
    RepositoryHolder& operator=(const RepositoryHolder&) = delete;

    // Before the entries are freed: forget every entry, keep what finds them again.
    virtual void RepositoryClosing() = 0;
    // After the new repository is published: find the entries again by name.
    virtual void RepositoryOpened() = 0;
    // Before and after one class is read again, which frees its features: a holder that shows any
    // of them lets them go first and shows the class as it now is after.
    virtual void ClassReloading(ClassEntry*) { RepositoryClosing(); }
    virtual void ClassReloaded(ClassEntry*) { RepositoryOpened(); }
};

// Reads the class again (reload throws what it throws), every holder told before and after.
void ReloadClassForHolders(ClassEntry* reloaded, void (*reload)(ClassEntry*));

// The repository is about to be read for that project (type and name): when it held another one,
// every holder is told to forget its entries, and true is returned.
bool RepositoryWillChange(int projectType, const char* projectName);
// Tells every holder that the new repository is published.
void RepositoryChanged();
