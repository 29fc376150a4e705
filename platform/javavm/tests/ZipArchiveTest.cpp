/*
 * Checks that ZipArchive reads what the zip format promises and refuses damaged input, either at
 * Open or at Read. Small archives are built in memory by StoredZipWriter, and the compressed ones
 * come from the sample jars. To damage one, a test patches a single field at its offset in a valid
 * archive, writes the result to a temporary folder and opens it. Faults in the directory structure
 * must fail Open and leave no entries, while faults in one entry's data let Open succeed and fail
 * only that entry's Read.
 */
#include "FileBytes.h"
#include "StoredZipWriter.h"
#include "TempFolder.h"
#include "ZipArchive.h"

#include <gtest/gtest.h>

#include <cstring>

using javafixtures::StoredZipWriter;
using javafixtures::TempFolder;
using javavm::ZipArchive;

namespace {

const std::vector<uint8_t> kData = {1, 2, 3, 4, 5};

// Returned by value as a writer, so a test can still add a comment or zip64 records before asking
// for the bytes.
StoredZipWriter TwoEntries() {
    return StoredZipWriter().Add("pkg/").Add("pkg/A.class", kData);
}

// One field of an archive's bytes set to another value, and what that makes of the archive.
struct Patch {
    const char* what;
    // Offset from the start of the archive; width is the number of bytes to overwrite there.
    size_t at;
    int width;
    uint32_t value;
};

// Writes the low byte first, as zip fields are stored: the value 2 in a width of 2 becomes 02 00.
// The range must lie inside bytes, as the vector never grows here.
void Put(std::vector<uint8_t>& bytes, size_t at, int width, uint32_t v) {
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Get32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
}

// The shop sample, compiled by javac and archived by jar when the system is built.
std::string Sample(const std::string& relative) {
    return std::string(ZV_JAVA_SAMPLE_DIR) + "/" + relative;
}

// The names serve twice: as entry names in the jars and as paths below the sample's classes
// folder.
const char* const kSampleClasses[] = {"Store.class",
                                      "Store$Till.class",
                                      "shop/model/Customer.class",
                                      "shop/model/Customer$Address.class",
                                      "shop/model/Status.class",
                                      "shop/util/Money.class"};

std::vector<uint8_t> BytesOf(const std::string& path) {
    std::vector<uint8_t> bytes;
    // EXPECT rather than ASSERT, because googletest's ASSERT can only be used in functions that
    // return void.
    EXPECT_TRUE(javavm::ReadFileBytes(path, &bytes)) << path;
    return bytes;
}

// Where the central directory's entry of that name starts.
size_t CentralEntryOf(const std::vector<uint8_t>& bytes, const std::string& name) {
    // A central entry has 46 fixed bytes, then its name. The bound keeps both within the archive,
    // and the signature check skips the same name in a local header.
    for (size_t at = 0; at + 46 + name.size() <= bytes.size(); ++at)
        if (Get32(bytes, at) == 0x02014b50 &&
            std::memcmp(bytes.data() + at + 46, name.data(), name.size()) == 0)
            return at;
    return std::string::npos;
}

} // namespace

TEST(ZipArchive, ReadsTheCentralDirectoryAndStoredBytes) {
    // The second comment contains the end record's four-byte signature, so a search from the end
    // of the file meets a false record before the real one.
    for (const char* comment : {"", "a comment holding PK\x05\x06 itself"}) {
        SCOPED_TRACE(comment);
        TempFolder folder;
        std::string path = folder.Write("a.zip", TwoEntries().Comment(comment).Bytes());
        ZipArchive zip;
        ASSERT_EQ(ZipArchive::kRead, zip.Open(path.c_str()));
        ASSERT_EQ(2u, zip.Entries().size());
        EXPECT_EQ("pkg/", zip.Entries()[0].name);
        EXPECT_EQ(0u, zip.Entries()[0].size);
        const javavm::ZipEntry* entry = zip.Find("pkg/A.class");
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(kData.size(), entry->size);
        EXPECT_EQ(nullptr, zip.Find("pkg/a.class")) << "names compare case-sensitively";
        std::vector<uint8_t> read;
        ASSERT_TRUE(zip.Read(*entry, &read));
        EXPECT_EQ(kData, read);
    }
}

TEST(ZipArchive, RefusesEveryPrefixOfAValidArchive) {
    std::vector<uint8_t> bytes = TwoEntries().Bytes();
    TempFolder folder;
    // Runs from an empty file to one byte short. The end record comes last, so every cut damages
    // it at least.
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        std::string path = folder.Write("cut.zip", std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
        ZipArchive zip;
        EXPECT_NE(ZipArchive::kRead, zip.Open(path.c_str()));
        EXPECT_TRUE(zip.Entries().empty());
        EXPECT_FALSE(zip.IsOpen());
    }
}

TEST(ZipArchive, RefusesSizesAndOffsetsBeyondTheFile) {
    // One entry "A" of five bytes: local header 0..35, central entry from 36, end record last.
    const std::vector<uint8_t> valid = StoredZipWriter().Add("A", kData).Bytes();
    // 30 fixed bytes of local header, 1 of name and 5 of data put the central entry at 36. The end
    // record is 22 bytes because there is no comment.
    const size_t central = 30 + 1 + kData.size();
    const size_t end = valid.size() - 22;
    // The offsets are those of the zip format's fields. With its one-byte name the central entry
    // takes 46 + 1 = 47 bytes, so a comment length of just 1 already runs past the directory.
    const Patch cases[] = {
        {"directory size larger than what precedes the end record", end + 12, 4, 0x10000},
        {"entry count beyond the directory", end + 10, 2, 2},
        {"file name longer than the directory", central + 28, 2, 0x40},
        {"comment longer than the directory", central + 32, 2, 1},
        {"local header beyond the end", central + 42, 4, 0x7FFFFFF0},
        {"stored size beyond the end", central + 20, 4, 0x100000},
        {"central entry without its signature", central, 4, 0x12345678},
        {"local header without its signature", 0, 4, 0x12345678},
    };
    TempFolder folder;
    for (const Patch& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = valid;
        Put(bytes, c.at, c.width, c.value);
        std::string path = folder.Write("bad.zip", bytes);
        ZipArchive zip;
        EXPECT_EQ(ZipArchive::kUnreadable, zip.Open(path.c_str()));
        EXPECT_TRUE(zip.Entries().empty());
    }
}

TEST(ZipArchive, AnArchiveThatCannotBeReadSaysWhy) {
    TempFolder folder;
    std::vector<uint8_t> zip64 = TwoEntries().Zip64().Bytes();
    // The end record takes 22 bytes and the locator 20 before it, with the zip64 record's offset 8
    // bytes in. Four bytes suffice, since the upper half is zero in so small a file. A local
    // header stands at the start instead.
    Put(zip64, zip64.size() - 22 - 20 + 8, 4, 0); // the locator points to the file's start
    const struct {
        const char* name;
        std::vector<uint8_t> bytes; // none: no file
        const char* reason;
    } cases[] = {
        {"none.zip", {}, "it cannot be opened"},
        {"short.zip", std::vector<uint8_t>(10, 'P'), "it is shorter than a zip archive's end record"},
        {"nothing.jar", std::vector<uint8_t>(4096, 'P'), "it has no end record of a zip archive"},
        {"zip64.jar", zip64, "its zip64 end record is missing or damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path() + "\\" + c.name;
        // A row without bytes writes nothing, so its path names a file that does not exist.
        if (!c.bytes.empty())
            folder.Write(c.name, c.bytes);
        ZipArchive zip;
        EXPECT_EQ(ZipArchive::kUnreadable, zip.Open(path.c_str()));
        // Only the start of the reason is compared, as more text may follow.
        EXPECT_EQ(0u, zip.Reason().find(c.reason)) << zip.Reason();
    }
}

// An archive of more than 65,535 entries keeps its directory in the zip64 end record.
TEST(ZipArchive, ReadsAnArchiveOfMoreThan65535Entries) {
    StoredZipWriter writer;
    writer.Add("pkg/");
    const int kClasses = 70000;
    // Only the last class has data, so reading it back proves that offsets are still right after
    // 70,000 entries before it.
    for (int i = 0; i < kClasses; ++i)
        writer.Add("pkg/C" + std::to_string(i) + ".class",
                   i == kClasses - 1 ? kData : std::vector<uint8_t>{});
    TempFolder folder;
    folder.Write("large.jar", writer.Zip64().Bytes());

    ZipArchive zip;
    ASSERT_EQ(ZipArchive::kRead, zip.Open((folder.Path() + "\\large.jar").c_str())) << zip.Reason();

    // One more than the classes, for the "pkg/" entry.
    EXPECT_EQ(size_t{kClasses} + 1, zip.Entries().size());
    const javavm::ZipEntry* last = zip.Find("pkg/C" + std::to_string(kClasses - 1) + ".class");
    ASSERT_NE(nullptr, last);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(zip.Read(*last, &bytes));
    EXPECT_EQ(kData, bytes);
}

TEST(ZipArchive, ReadsTheClassFilesOfCompressedAndStoredJars) {
    const struct {
        const char* jar;
        uint16_t method;
    } jars[] = {{"shop.jar", ZipArchive::kDeflated}, {"shop-stored.jar", ZipArchive::kStored}};
    for (const auto& jar : jars) {
        SCOPED_TRACE(jar.jar);
        ZipArchive zip;
        ASSERT_EQ(ZipArchive::kRead, zip.Open(Sample(jar.jar).c_str()));
        for (const char* name : kSampleClasses) {
            SCOPED_TRACE(name);
            const javavm::ZipEntry* entry = zip.Find(name);
            ASSERT_NE(nullptr, entry);
            EXPECT_EQ(jar.method, entry->method);
            std::vector<uint8_t> read;
            ASSERT_TRUE(zip.Read(*entry, &read));
            // Both jars must give back the same class files, whichever way they store them.
            EXPECT_EQ(BytesOf(Sample("classes/") + name), read) << "the bytes javac wrote";
        }
    }
}

TEST(ZipArchive, AnEntryThatDoesNotGiveWhatItsDirectorySaysDoesNotRead) {
    const std::vector<uint8_t> valid = BytesOf(Sample("shop.jar"));
    const std::string name = "shop/model/Customer.class";
    const size_t central = CentralEntryOf(valid, name);
    ASSERT_NE(std::string::npos, central);
    TempFolder folder;
    uint64_t data = 0;
    {
        ZipArchive zip;
        ASSERT_EQ(ZipArchive::kRead, zip.Open(folder.Write("valid.jar", valid).c_str()));
        // dataOffset comes from an opened archive, because the data's position depends on the
        // lengths in the local header.
        data = zip.Find(name)->dataOffset;
    }
    // In a central entry the checksum is at 16, the stored size at 20 and the full size at 24.
    const uint32_t crc = Get32(valid, central + 16), stored = Get32(valid, central + 20),
                   size = Get32(valid, central + 24);
    // Each row breaks one promise about this entry. The XORs guarantee a changed value, whatever
    // the jar holds.
    const Patch cases[] = {
        {"a size one short: the data yields more", central + 24, 4, size - 1},
        {"a size one long: the data yields less", central + 24, 4, size + 1},
        {"a size far beyond what the data yields", central + 24, 4, 0xFFFFFFFF},
        {"a checksum of other bytes", central + 16, 4, crc ^ 1},
        {"the deflated data cut short", central + 20, 4, stored / 2},
        {"the deflated data spoiled", static_cast<size_t>(data + stored / 2), 1,
         valid[data + stored / 2] ^ 0x5Au},
        {"deflated bytes taken as stored", central + 10, 2, ZipArchive::kStored},
        {"a method no jar writes", central + 10, 2, 12},
    };
    for (const Patch& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = valid;
        Put(bytes, c.at, c.width, c.value);
        ZipArchive zip;
        // Open must still succeed, because these faults show only once the data is read.
        ASSERT_EQ(ZipArchive::kRead, zip.Open(folder.Write("bad.jar", bytes).c_str()));
        std::vector<uint8_t> read;
        EXPECT_FALSE(zip.Read(*zip.Find(name), &read));
        // Damage to one entry must not spread to the others.
        EXPECT_TRUE(zip.Read(*zip.Find("shop/model/Status.class"), &read)) << "the other entries read";
    }
}
