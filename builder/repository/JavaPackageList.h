// The Java repository: the packages and classes found on the class path, one list for the whole
// process. Directories are scanned for files that start like class files, archives through their
// central directory; classes asked for by array or unqualified names are made on demand and
// kept apart from the tree.
#pragma once

#include "JavaClassPath.h"
#include "JavaPackageEntry.h"

#include <memory>
#include <string>
#include <vector>

class JavaPackageList : public PackageList {
public:
    JavaPackageList();
    ~JavaPackageList() override;

    // Deletes the tree. The on-demand classes stay, without their references into the tree,
    // which they look up again when next asked.
    void Clear() override;
    // Dotted or slash names of listed classes, array type names ("[I") and unqualified names
    // ("I"), which never fail; null for a dotted name whose package or class is not listed.
    ClassEntry* FindClass(const char* name) override;
    // Adds a package under its parent, making every missing ancestor package first; false
    // (and the package stays the caller's) when its parent already lists one of that name.
    bool AddPackage(PackageEntry* package) override;
    // The one listed class of that simple name in any package, or null when none or several are;
    // nothing is loaded. A file may name a packaged class by its simple name alone.
    ClassEntry* FindOnlyClassNamed(const char* simpleName);
    // A class-file path such as "java/lang/Object.class": the class goes into its listed package
    // (or the root without '/'); other extensions and unlisted packages are ignored.
    void AddClassByPath(const char* path);
    // Adds what every entry of the class path holds, in class-path order.
    void Scan(JavaClassPath& classPath);

    static JavaPackageList& Process();

private:
    void ScanDirectory(const std::string& root, const std::string& relative);
    void AddClassFile(const std::string& relative, const std::string& fileName, PackageEntry*& package);
    void ScanArchive(JavaClassPath& classPath, JavaClassPath::Entry& entry);
    ClassEntry* OnDemand(const char* name);

    JavaPackageEntry onDemand_;
};

// Returns the process's list for the project directory: a directory other than the last one
// clears the list and becomes the current directory; an empty list is scanned again. The Java
// machine is started first, so the list and the machine share one class path.
JavaPackageList* OpenJavaRepository(const char* projectDirectory, const char* kitFolder);

// The bytes of a class file ('/'-separated relative name ending in ".class") from the first
// class-path entry that holds it; null when none does.
std::unique_ptr<ClassFileRecord> FindClassFile(const char* name);

// The class path's archives that could not be read since the last call; each is named once.
std::vector<std::string> TakeUnreadableArchives();
