// The stand-in machine's class path: ';'-separated directories and zip archives, searched in
// order for "name.class". Archives are read once, on first use; an entry that does not read (a
// broken or unknown compression) counts as absent.
#pragma once

#include "ZipArchive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace javavm {

class VmClassPath {
public:
    explicit VmClassPath(const std::string& text);

    // The bytes of the class file for an internal name ("pkg/Name"); false when no element
    // holds a readable one.
    bool Load(const std::string& internalName, std::vector<uint8_t>* bytes);

private:
    struct Element {
        std::string path;
        std::unique_ptr<ZipArchive> archive; // for a regular file, once opened
        bool archiveTried = false;
    };
    bool LoadFromFolder(const Element& element, const std::string& relative, std::vector<uint8_t>* bytes);
    bool LoadFromArchive(Element& element, const std::string& relative, std::vector<uint8_t>* bytes);

    std::vector<Element> elements_;
};

} // namespace javavm
