// The class repositories' scan of the class path: directories and an archive laid out from the
// input (ClassPathLayout.h; names that would leave their folder are dropped). The class path is the
// folders "a" and "b" and the archive "x.jar" of the scratch folder, and an element that names
// nothing. A scan, cleared and scanned again, lists the same tree; every package of the tree is
// found by its name; and every listed class is found in its package by its name.
#include "FuzzFiles.h"
#include "ClassPathLayout.h"
#include "FuzzRequire.h"

#include "ClassEntry.h"
#include "JavaPackageList.h"

#include <cstdint>

namespace {

// The name mapped to file-name characters, or empty for one that leaves its folder.
std::string FileName(const std::uint8_t* bytes, std::size_t size) {
    std::string name;
    for (std::size_t i = 0; i < size; ++i)
        name += kClassPathNameCharacters[bytes[i] % (sizeof kClassPathNameCharacters - 1)];
    bool climbs = name.find("..") != std::string::npos || name.find("//") != std::string::npos;
    return climbs || name.empty() || name.front() == '/' || name.back() == '/' ? std::string() : name;
}

void LayOut(const std::string& folder, const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at < size;) {
        std::size_t length = data[at++];
        if (size - at < length + 2)
            return;
        std::string name = FileName(data + at, length);
        at += length;
        std::size_t bytes = std::min<std::size_t>(data[at] | data[at + 1] << 8, size - at - 2);
        at += 2;
        if (!name.empty())
            fuzz_try_write_file(folder + "/" + name, data + at, bytes); // a file may stand in the way
        at += bytes;
    }
}

// The tree, one line per element: packages by their names, classes by their packages' and own.
void Dump(PackageEntry& package, std::string& dump) {
    for (int i = 0; i < package.GetCount(); ++i) {
        PackageEntryElement* element = package[i];
        dump += package.GetName().c_str();
        dump += element->IsClass() ? " class " : " package ";
        dump += element->GetName().c_str();
        dump += '\n';
        if (!element->IsClass())
            Dump(*element->GetPackage(), dump);
    }
}

void CheckFound(JavaPackageList& list, PackageEntry& package) {
    for (int i = 0; i < package.GetCount(); ++i) {
        PackageEntryElement* element = package[i];
        if (element->IsClass()) {
            fuzz_require(package.FindClass(element->GetName().c_str()) != nullptr,
                         "a listed class is found in its package by its name");
            continue;
        }
        fuzz_require(list.FindPackage(element->GetPackage()->GetName().c_str()) != nullptr,
                     "a package of the tree is found by its name");
        CheckFound(list, *element->GetPackage());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = fuzz_fresh_folder();
    LayOut(folder, data, size);
    std::string text = folder + "/a;" + folder + "/b;" + folder + "/x.jar;" + folder + "/missing";
    JavaClassPath classPath(text.c_str());
    JavaPackageList list;
    list.Scan(classPath);
    std::string first;
    Dump(list, first);
    CheckFound(list, list);
    list.Clear();
    list.Scan(classPath);
    std::string again;
    Dump(list, again);
    fuzz_require(first == again, "a class path scanned again lists the same tree");
    return 0;
}
