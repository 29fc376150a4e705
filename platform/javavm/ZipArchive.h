// A zip archive read through its central directory, as the class path uses it: entry names,
// sizes and where each entry's stored bytes begin. Every size and offset is checked against the
// file's length; an archive that fails a check contributes no entry at all, and says why. An
// archive of more than 65,535 entries keeps its directory's place in its zip64 end record. Entries are stored
// or deflated (what `jar` and `zip` write); an entry whose bytes do not give exactly what its directory entry
// says (size and checksum) does not read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace javavm {

struct ZipEntry {
    std::string name;  // as stored: '/'-separated, directories ending in '/'
    uint32_t size = 0; // uncompressed
    uint32_t storedSize = 0;
    uint32_t crc = 0;    // of the uncompressed bytes
    uint16_t method = 0; // kStored or kDeflated; any other does not read
    uint64_t dataOffset = 0;
};

class ZipArchive {
public:
    enum Result { kRead = 0, kUnreadable = -1, kReadFailed = -2 };
    enum Method { kStored = 0, kDeflated = 8 };

    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens the file and reads its central directory; the file stays open for Read. kUnreadable
    // when the file cannot be opened or is no well-formed archive, kReadFailed on a failed read.
    int Open(const char* path);
    bool IsOpen() const { return file_ != nullptr; }
    const std::vector<ZipEntry>& Entries() const { return entries_; }
    // Why the last Open failed, in words ("it has no end record of a zip archive").
    const std::string& Reason() const { return reason_; }
    const ZipEntry* Find(const std::string& name) const;
    // The entry's uncompressed bytes; false on a failed read, a method other than stored or
    // deflated, or bytes that do not match the entry's size and checksum.
    bool Read(const ZipEntry& entry, std::vector<uint8_t>* out) const;

private:
    // A stretch of the file that the local headers are read from. Entries lie mostly in file
    // order, so an archive of thousands of entries opens in a few hundred reads.
    struct HeaderWindow {
        uint64_t start = 0;
        std::vector<uint8_t> bytes;
    };
    struct Directory {
        uint64_t count;
        uint64_t size;
        uint64_t end; // where a zip64 end record starts
    };
    int ReadDirectory();
    int ReadZip64End(uint64_t locatorStart, Directory* directory);
    int ReadEntries(const std::vector<uint8_t>& directory, uint64_t count);
    int LocateData(ZipEntry& entry, uint64_t localHeader, HeaderWindow& window) const;
    int Fail(int result, const std::string& reason);
    bool ReadHeader(HeaderWindow& window, uint64_t offset, uint8_t* header) const;
    bool ReadAt(uint64_t offset, void* buffer, uint32_t size) const;
    void Close();

    void* file_ = nullptr; // the Win32 handle, kept out of this header
    uint64_t length_ = 0;
    std::vector<ZipEntry> entries_;
    std::string reason_;
};

} // namespace javavm
