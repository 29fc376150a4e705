// The Eiffel repository: one project of the Halvern compiler, read in one pass through its
// library and then answering every question about its clusters, classes and features.
#pragma once

#include "PackageEntry.h"

class EiffelClassEntry;

class EiffelProject : public PackageList {
public:
    EiffelProject() : projectId_(0) {}
    ~EiffelProject() override;

    // The first class of that exact name, cluster by cluster; else the basic class of that name.
    ClassEntry* FindClass(const char* name) override;
    // Basic classes have no id and are never found by one.
    EiffelClassEntry* FindClassById(int classId);
    // Clears the project and reads it again for that name; a project the compiler does not know
    // or cannot open throws an EiffelProjectNotFoundException by pointer.
    void Load(const char* name);

    int GetProjectId() const { return projectId_; }
    const MyString& GetProjectName() const { return projectName_; }

private:
    friend class EiffelProjectLoader;

    int projectId_;
    MyString projectName_;
};

// The process's Eiffel repository, empty until a project is opened.
EiffelProject& TheEiffelProject();
// Reads the compiler only when the repository is empty or holds another project; a project that
// is not found leaves it empty. The compiler directory takes no part.
EiffelProject* OpenEiffelRepository(const char* projectName, const char* compilerDirectory);
// Empties the repository, so that the next opening reads the compiler again.
void CloseEiffelProject();
