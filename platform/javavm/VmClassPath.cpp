/*
 * Turns a class name into class file bytes by asking the class path's elements in turn until one
 * gives them. The constructor only splits the text; the disk is first touched in Load, which
 * decides afresh at each lookup whether an element is a folder or an archive. What lasts between
 * lookups is an opened archive and the mark that opening it was tried.
 */
#include "VmClassPath.h"

#include "FileBytes.h"

#include <windows.h>

namespace javavm {
namespace {

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    // The failure value has every bit set, so without the first test a missing path would pass as
    // a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

VmClassPath::VmClassPath(const std::string& text) {
    size_t start = 0;
    for (;;) {
        size_t end = text.find(';', start);
        std::string element = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty elements are dropped: "a;;b;" gives a and b.
        if (!element.empty())
            elements_.push_back({element, nullptr, false});
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

bool VmClassPath::Load(const std::string& internalName, std::vector<uint8_t>* bytes) {
    std::string relative = internalName + ".class";
    for (Element& element : elements_) {
        // Relative elements are taken in the current folder at the time of the lookup.
        if (IsFolder(element.path) ? LoadFromFolder(element, relative, bytes)
                                   : LoadFromArchive(element, relative, bytes))
            return true;
    }
    return false;
}

bool VmClassPath::LoadFromFolder(const Element& element, const std::string& relative,
                                 std::vector<uint8_t>* bytes) {
    return ReadFileBytes(JoinedFileName(element.path, relative), bytes);
}

bool VmClassPath::LoadFromArchive(Element& element, const std::string& relative,
                                  std::vector<uint8_t>* bytes) {
    if (!element.archiveTried) {
        // Marked before the attempt, so a file that fails to open is not tried again at every
        // lookup.
        element.archiveTried = true;
        auto archive = std::make_unique<ZipArchive>();
        if (archive->Open(element.path.c_str()) == ZipArchive::kRead)
            element.archive = std::move(archive);
    }
    if (element.archive == nullptr)
        return false;
    const ZipEntry* entry = element.archive->Find(relative);
    return entry != nullptr && element.archive->Read(*entry, bytes);
}

} // namespace javavm
