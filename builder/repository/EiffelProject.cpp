// The process's Eiffel repository and its lookups by name and id.
#include "EiffelProject.h"

#include "EiffelClassEntry.h"
#include "EiffelClusterEntry.h"
#include "EiffelProjectLoader.h"
#include "Exceptions.h"

EiffelProject::~EiffelProject() = default;

// Clusters come first, so a project's own INTEGER wins over the basic one.
ClassEntry* EiffelProject::FindClass(const char* name) {
    for (int i = 0; i < count_; ++i) {
        PackageEntry* cluster = items_[i] ? items_[i]->GetPackage() : nullptr;
        if (ClassEntry* found = cluster ? cluster->FindClass(name) : nullptr)
            return found;
    }
    return BasicEiffelClass(name);
}

// A linear search through all clusters. Id 0 is refused at once because it means "no class" in the
// ids kept by features.
EiffelClassEntry* EiffelProject::FindClassById(int classId) {
    if (classId == 0)
        return nullptr;
    for (int i = 0; i < count_; ++i) {
        PackageEntry* cluster = items_[i] ? items_[i]->GetPackage() : nullptr;
        for (int k = 0; cluster && k < cluster->GetCount(); ++k) {
            auto* entry = dynamic_cast<EiffelClassEntry*>(cluster->ItemAt(k)->GetClass());
            if (entry && entry->GetClassId() == classId)
                return entry;
        }
    }
    return nullptr;
}

void EiffelProject::Load(const char* name) {
    Clear();
    EiffelProjectLoader(*this).Load(name);
}

EiffelProject& TheEiffelProject() {
    static EiffelProject project;
    return project;
}

EiffelProject* OpenEiffelRepository(const char* projectName, const char* compilerDirectory) {
    EiffelProject& project = TheEiffelProject();
    const MyString name(projectName ? projectName : "");
    // The name alone is not enough: clearing removes the clusters but this class does not reset
    // projectName_, so after a close the same name must still lead to a new load.
    if (!project.IsEmpty() && project.GetProjectName() == name)
        return &project;
    try {
        project.Load(name.c_str());
    } catch (EiffelProjectNotFoundException* notFound) {
        // The loader throws this exception by pointer, so whoever catches it has to delete it. The
        // caller then gets an empty project, not an error.
        delete notFound;
        project.Clear();
    } catch (...) {
        // Half a project would answer wrongly; the caller learns of the failure.
        project.Clear();
        throw;
    }
    return &project;
}

void CloseEiffelProject() {
    TheEiffelProject().Clear();
}
