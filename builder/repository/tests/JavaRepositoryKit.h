// One class path for every Java repository test of the process: a small kit of directories and
// archives (nested packages, files that are no class files, duplicates, a manifest, an archive
// comment, a truncated archive) and two project directories, whose classes come in through the
// relative element ".".
#pragma once

#include "JavaKit.h"
#include "JavaPackageList.h"

#include <string>

namespace javatest {

class RepositoryKit {
public:
    static RepositoryKit& Shared();

    // Opens the process's repository for project "A" or "B".
    JavaPackageList* Open(char project);
    std::string Path(const std::string& relative) const { return kit_.Folder() + "\\" + relative; }
    bool Remove(const std::string& relative) const;
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        kit_.Write(relative, bytes);
    }

private:
    RepositoryKit();
    javafixtures::JavaKit kit_;
};

// The classes and sub-packages of a package as indented lines, each level sorted by name.
std::string DumpTree(PackageEntry& package, int depth = 0);

} // namespace javatest
