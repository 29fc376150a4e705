// Zip numbers are little-endian; only the fields the class path needs are read.
#include "ZipArchive.h"

#include <windows.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace javavm {
namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr uint32_t kEndRecordSize = 22;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kZip64LocatorSize = 20;
constexpr uint32_t kZip64EndSize = 56;
constexpr uint16_t kZip64Extra = 0x0001;
constexpr uint64_t kMaxDirectorySize = 0x40000000;
constexpr uint32_t kMaxCommentSize = 0xFFFF;
constexpr uint32_t kCentralHeaderSize = 46;
constexpr uint32_t kLocalHeaderSize = 30;
constexpr size_t kInflateStep = 0x10000;
constexpr uint64_t kHeaderWindowSize = 0x10000;

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(Le16(p) | Le16(p + 2) << 16);
}
uint64_t Le64(const uint8_t* p) {
    return uint64_t{Le32(p)} | uint64_t{Le32(p + 4)} << 32;
}

// The local header's offset of a central entry that keeps it in its zip64 extra field (0xFFFFFFFF
// in the entry), where the extra field holds the sizes first when they too are 0xFFFFFFFF.
uint64_t LocalHeaderOffset(const uint8_t* p) {
    const uint32_t offset = Le32(p + 42);
    if (offset != 0xFFFFFFFF)
        return offset;
    const uint8_t* extra = p + kCentralHeaderSize + Le16(p + 28);
    const uint8_t* end = extra + Le16(p + 30);
    while (end - extra >= 4) {
        const uint16_t id = Le16(extra);
        const uint16_t size = Le16(extra + 2);
        if (end - extra - 4 < size)
            break;
        if (id == kZip64Extra) {
            size_t at = (Le32(p + 24) == 0xFFFFFFFF ? 8 : 0) + (Le32(p + 20) == 0xFFFFFFFF ? 8 : 0);
            return at + 8 <= size ? Le64(extra + 4 + at) : offset;
        }
        extra += 4 + size;
    }
    return offset;
}

// The end record is the last signature whose comment length reaches exactly to the file's end,
// so an archive comment (which may itself hold the signature bytes) is allowed.
long FindEndRecord(const std::vector<uint8_t>& tail) {
    for (size_t i = tail.size() - kEndRecordSize + 1; i-- > 0;) {
        const uint8_t* p = tail.data() + i;
        if (Le32(p) == kEndSignature && i + kEndRecordSize + Le16(p + 20) == tail.size())
            return static_cast<long>(i);
    }
    return -1;
}

// Zip keeps deflated data raw, without zlib's header. The output never grows past one byte more
// than the entry claims, so an entry that yields more is refused without inflating the rest, and
// a forged size costs no more memory than the bytes really inflated.
bool Inflate(const std::vector<uint8_t>& stored, uint32_t size, std::vector<uint8_t>* out) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(stored.data());
    stream.avail_in = static_cast<uInt>(stored.size());
    out->clear();
    int status = Z_OK;
    while (status == Z_OK) {
        size_t made = out->size();
        size_t room = std::min(kInflateStep, size_t{size} + 1 - made);
        out->resize(made + room);
        stream.next_out = out->data() + made;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out->resize(made + room - stream.avail_out);
        if (out->size() > size)
            status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

uint32_t Checksum(const std::vector<uint8_t>& bytes) {
    return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

} // namespace

ZipArchive::~ZipArchive() {
    Close();
}

void ZipArchive::Close() {
    if (file_ != nullptr)
        CloseHandle(file_);
    file_ = nullptr;
    entries_.clear();
}

int ZipArchive::Open(const char* path) {
    Close();
    reason_.clear();
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(kUnreadable, "it cannot be opened (system error " + std::to_string(GetLastError()) + ")");
    file_ = file;
    LARGE_INTEGER length;
    if (!GetFileSizeEx(file, &length)) {
        Close();
        return Fail(kReadFailed, "its size cannot be read");
    }
    length_ = static_cast<uint64_t>(length.QuadPart);
    int result = ReadDirectory();
    if (result != kRead)
        Close();
    return result;
}

int ZipArchive::Fail(int result, const std::string& reason) {
    reason_ = reason;
    return result;
}

int ZipArchive::ReadDirectory() {
    if (length_ < kEndRecordSize)
        return Fail(kUnreadable, "it is shorter than a zip archive's end record");
    std::vector<uint8_t> tail(
        static_cast<size_t>(std::min<uint64_t>(length_, kEndRecordSize + kMaxCommentSize)));
    uint64_t tailStart = length_ - tail.size();
    if (!ReadAt(tailStart, tail.data(), static_cast<uint32_t>(tail.size())))
        return Fail(kReadFailed, "its end cannot be read");
    long end = FindEndRecord(tail);
    if (end < 0)
        return Fail(kUnreadable, "it has no end record of a zip archive");
    const uint8_t* record = tail.data() + end;
    Directory directory{Le16(record + 10), Le32(record + 12), 0};
    uint64_t endStart = tailStart + static_cast<uint64_t>(end);
    // An archive of more than 65,535 entries (or a large one) keeps its directory's count and size
    // in the zip64 end record, which a locator just before the end record points to.
    if (endStart >= kZip64LocatorSize) {
        const int zip64 = ReadZip64End(endStart - kZip64LocatorSize, &directory);
        if (zip64 < 0)
            return zip64;
        if (zip64 > 0)
            endStart = directory.end;
    }
    if (directory.size > endStart || directory.size > kMaxDirectorySize)
        return Fail(kUnreadable, "its central directory does not lie within the file");
    // The directory is taken to end where the end record starts, which also holds for an
    // archive with bytes in front of it.
    std::vector<uint8_t> bytes(static_cast<size_t>(directory.size));
    if (!ReadAt(endStart - directory.size, bytes.data(), static_cast<uint32_t>(directory.size)))
        return Fail(kReadFailed, "its central directory cannot be read");
    return ReadEntries(bytes, directory.count);
}

// 1 when the zip64 end record was read into the directory (its end being where that record
// starts), 0 when the archive has none, a failure otherwise.
int ZipArchive::ReadZip64End(uint64_t locatorStart, Directory* directory) {
    uint8_t locator[kZip64LocatorSize];
    if (!ReadAt(locatorStart, locator, kZip64LocatorSize))
        return Fail(kReadFailed, "its zip64 locator cannot be read");
    if (Le32(locator) != kZip64LocatorSignature)
        return 0;
    const uint64_t recordStart = Le64(locator + 8);
    uint8_t record[kZip64EndSize];
    if (recordStart > locatorStart || locatorStart - recordStart < kZip64EndSize ||
        !ReadAt(recordStart, record, kZip64EndSize) || Le32(record) != kZip64EndSignature)
        return Fail(kUnreadable, "its zip64 end record is missing or damaged");
    directory->count = Le64(record + 32);
    directory->size = Le64(record + 40);
    directory->end = recordStart;
    return 1;
}

int ZipArchive::ReadEntries(const std::vector<uint8_t>& directory, uint64_t count) {
    size_t pos = 0;
    HeaderWindow window;
    for (uint64_t i = 0; i < count; ++i) {
        if (directory.size() - pos < kCentralHeaderSize)
            return Fail(kUnreadable, "its central directory ends before its entry " + std::to_string(i + 1));
        const uint8_t* p = directory.data() + pos;
        if (Le32(p) != kCentralSignature)
            return Fail(kUnreadable,
                        "its central directory's entry " + std::to_string(i + 1) + " is damaged");
        size_t whole = size_t{kCentralHeaderSize} + Le16(p + 28) + Le16(p + 30) + Le16(p + 32);
        if (directory.size() - pos < whole)
            return Fail(kUnreadable, "its central directory ends within its entry " + std::to_string(i + 1));
        ZipEntry entry;
        entry.method = Le16(p + 10);
        entry.crc = Le32(p + 16);
        entry.storedSize = Le32(p + 20);
        entry.size = Le32(p + 24);
        entry.name.assign(reinterpret_cast<const char*>(p + kCentralHeaderSize), Le16(p + 28));
        int result = LocateData(entry, LocalHeaderOffset(p), window);
        if (result != kRead)
            return Fail(result, "the data of its entry " + entry.name + " does not lie within the file");
        entries_.push_back(std::move(entry));
        pos += whole;
    }
    return kRead;
}

int ZipArchive::LocateData(ZipEntry& entry, uint64_t localHeader, HeaderWindow& window) const {
    uint8_t header[kLocalHeaderSize];
    if (localHeader > length_ || length_ - localHeader < kLocalHeaderSize)
        return kUnreadable;
    if (!ReadHeader(window, localHeader, header))
        return kReadFailed;
    if (Le32(header) != kLocalSignature)
        return kUnreadable;
    entry.dataOffset = localHeader + kLocalHeaderSize + Le16(header + 26) + Le16(header + 28);
    if (entry.dataOffset + entry.storedSize > length_)
        return kUnreadable;
    return kRead;
}

// The header lies inside the file (the caller checked), so the window read holds it whole.
bool ZipArchive::ReadHeader(HeaderWindow& window, uint64_t offset, uint8_t* header) const {
    if (offset < window.start || offset + kLocalHeaderSize > window.start + window.bytes.size()) {
        window.start = offset;
        window.bytes.resize(static_cast<size_t>(std::min(kHeaderWindowSize, length_ - offset)));
        if (!ReadAt(offset, window.bytes.data(), static_cast<uint32_t>(window.bytes.size()))) {
            window.bytes.clear();
            return false;
        }
    }
    std::memcpy(header, window.bytes.data() + (offset - window.start), kLocalHeaderSize);
    return true;
}

const ZipEntry* ZipArchive::Find(const std::string& name) const {
    for (const ZipEntry& entry : entries_)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

bool ZipArchive::Read(const ZipEntry& entry, std::vector<uint8_t>* out) const {
    out->clear();
    bool known = entry.method == kDeflated || (entry.method == kStored && entry.storedSize == entry.size);
    if (file_ == nullptr || !known)
        return false;
    std::vector<uint8_t> stored(entry.storedSize);
    if (!ReadAt(entry.dataOffset, stored.data(), entry.storedSize))
        return false;
    if (entry.method == kStored)
        *out = std::move(stored);
    else if (!Inflate(stored, entry.size, out))
        return false;
    return out->size() == entry.size && Checksum(*out) == entry.crc;
}

bool ZipArchive::ReadAt(uint64_t offset, void* buffer, uint32_t size) const {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    if (!SetFilePointerEx(file_, at, nullptr, FILE_BEGIN))
        return false;
    return size == 0 || (ReadFile(file_, buffer, size, &read, nullptr) && read == size);
}

} // namespace javavm
