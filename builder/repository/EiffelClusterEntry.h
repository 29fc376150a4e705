// One cluster of an Eiffel project: a package whose elements are the cluster's classes.
#pragma once

#include "PackageEntry.h"

class EiffelProject;

class EiffelClusterEntry : public PackageEntry {
public:
    EiffelClusterEntry(EiffelProject* project, const char* name, int clusterId)
        : PackageEntry(name), clusterId_(clusterId), project_(project) {}

    // The first class of exactly that name, in element order.
    ClassEntry* FindClass(const char* name) override;

    int GetClusterId() const { return clusterId_; }
    EiffelProject* GetProject() const { return project_; }

private:
    int clusterId_;
    EiffelProject* project_;
};
