// A zip archive on the class path, read through its central directory by the archive reader, the
// machine stand-in's class path and the class repositories' class path. An archive that opens
// opens again to the same entries; every entry's stored bytes lie inside the file and read as the
// file holds them; a name finds its first entry; and both class paths hand out, for a stored
// class file, the bytes of that first entry. A refused archive has no entries.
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
    std::vector<std::uint8_t> stored;
    fuzz_require(archive.Read(entry, &stored), "an entry of a read archive reads");
    fuzz_require(stored.size() == entry.storedSize &&
                     std::equal(stored.begin(), stored.end(), data + entry.dataOffset),
                 "an entry reads as the archive holds it");
    const ZipEntry* found = archive.Find(entry.name);
    fuzz_require(found != nullptr && found->name == entry.name && found <= &entry,
                 "a name finds its first entry");
}

// The bytes both class paths give for the class of a stored ".class" entry: its first entry's.
// A name with a zero byte cannot be asked for.
void CheckClassPaths(const std::string& path, const ZipArchive& archive) {
    javavm::VmClassPath machine(path);
    JavaClassPath repository(path.c_str());
    for (const ZipEntry& entry : archive.Entries()) {
        if (!EndsWith(entry.name, ".class") || archive.Find(entry.name) != &entry ||
            entry.name.find('\0') != std::string::npos)
            continue;
        std::vector<std::uint8_t> stored, loaded;
        archive.Read(entry, &stored);
        std::string internal = entry.name.substr(0, entry.name.size() - 6);
        fuzz_require(machine.Load(internal, &loaded) == (entry.method == 0),
                     "the machine's class path loads the stored class files only");
        fuzz_require(entry.method != 0 || loaded == stored, "the machine loads a class file's stored bytes");
        std::unique_ptr<ClassFileRecord> record = repository.FindClassFile(entry.name.c_str());
        fuzz_require(record != nullptr && static_cast<std::size_t>(record->size) == stored.size() &&
                         std::equal(stored.begin(), stored.end(), record->data),
                     "the repositories' class path gives a class file's stored bytes");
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
