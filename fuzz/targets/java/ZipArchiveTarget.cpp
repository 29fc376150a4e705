// A zip archive on the class path, read through its central directory by the archive reader, the
// machine stand-in's class path and the class repositories' class path. An archive that opens
// opens again to the same entries; every entry's stored bytes lie inside the file; an entry that
// reads gives as many bytes as its directory entry says, a stored one those the file holds; a
// name finds its first entry; and both class paths hand out, for a class file, what its first
// entry reads, and nothing when it does not read. A refused archive has no entries.
#include "FuzzFiles.h"
#include "FuzzRequire.h"

#include "JavaClassPath.h"
#include "VmClassPath.h"
#include "ZipArchive.h"

#include <cstdint>
#include <cstring>

namespace {

using javavm::ZipArchive;
using javavm::ZipEntry;

bool EndsWith(const std::string& text, const char* end) {
    std::size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

bool SameEntries(const std::vector<ZipEntry>& a, const std::vector<ZipEntry>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].size != b[i].size || a[i].storedSize != b[i].storedSize ||
            a[i].method != b[i].method || a[i].dataOffset != b[i].dataOffset)
            return false;
    return true;
}

void CheckEntry(const ZipArchive& archive, const ZipEntry& entry, const std::uint8_t* data,
                std::size_t size) {
    fuzz_require(entry.dataOffset <= size && entry.storedSize <= size - entry.dataOffset,
                 "an entry's stored bytes lie inside the archive");
    std::vector<std::uint8_t> read;
    if (archive.Read(entry, &read)) {
        fuzz_require(read.size() == entry.size, "an entry gives as many bytes as it says");
        fuzz_require(entry.method != ZipArchive::kStored ||
                         std::equal(read.begin(), read.end(), data + entry.dataOffset),
                     "a stored entry reads as the archive holds it");
    }
    const ZipEntry* found = archive.Find(entry.name);
    fuzz_require(found != nullptr && found->name == entry.name && found <= &entry,
                 "a name finds its first entry");
}

// The bytes both class paths give for the class of a ".class" entry: what its first entry reads.
// A name with a zero byte cannot be asked for.
void CheckClassPaths(const std::string& path, const ZipArchive& archive) {
    javavm::VmClassPath machine(path);
    JavaClassPath repository(path.c_str());
    for (const ZipEntry& entry : archive.Entries()) {
        if (!EndsWith(entry.name, ".class") || archive.Find(entry.name) != &entry ||
            entry.name.find('\0') != std::string::npos)
            continue;
        std::vector<std::uint8_t> read, loaded;
        bool reads = archive.Read(entry, &read);
        std::string internal = entry.name.substr(0, entry.name.size() - 6);
        fuzz_require(machine.Load(internal, &loaded) == reads,
                     "the machine's class path loads the class files that read only");
        fuzz_require(!reads || loaded == read, "the machine loads a class file's bytes");
        std::unique_ptr<ClassFileRecord> record = repository.FindClassFile(entry.name.c_str());
        fuzz_require((record != nullptr) == reads,
                     "the repositories' class path finds the class files that read");
        fuzz_require(!reads || (static_cast<std::size_t>(record->size) == read.size() &&
                                std::equal(read.begin(), read.end(), record->data)),
                     "the repositories' class path gives a class file's bytes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string path = fuzz_fresh_folder() + "/input.jar";
    fuzz_write_file(path, data, size);
    ZipArchive archive;
    if (archive.Open(path.c_str()) != ZipArchive::kRead) {
        fuzz_require(archive.Entries().empty() && !archive.IsOpen(), "a refused archive has no entries");
        return 0;
    }
    ZipArchive again;
    fuzz_require(again.Open(path.c_str()) == ZipArchive::kRead &&
                     SameEntries(archive.Entries(), again.Entries()),
                 "an archive read twice gives the same entries");
    for (const ZipEntry& entry : archive.Entries())
        CheckEntry(archive, entry, data, size);
    CheckClassPaths(path, archive);
    return 0;
}
