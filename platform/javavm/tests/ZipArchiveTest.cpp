#include "StoredZipWriter.h"
#include "TempFolder.h"
#include "ZipArchive.h"

#include <gtest/gtest.h>

using javafixtures::StoredZipWriter;
using javafixtures::TempFolder;
using javavm::ZipArchive;

namespace {

const std::vector<uint8_t> kData = {1, 2, 3, 4, 5};

StoredZipWriter TwoEntries() {
    return StoredZipWriter().Add("pkg/").Add("pkg/A.class", kData);
}

void Put(std::vector<uint8_t>& bytes, size_t at, int width, uint32_t v) {
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

TEST(ZipArchive, ReadsTheCentralDirectoryAndStoredBytes) {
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
    const size_t central = 30 + 1 + kData.size();
    const size_t end = valid.size() - 22;
    struct Case {
        const char* what;
        size_t at;
        int width;
        uint32_t value;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = valid;
        Put(bytes, c.at, c.width, c.value);
        std::string path = folder.Write("bad.zip", bytes);
        ZipArchive zip;
        EXPECT_EQ(ZipArchive::kUnreadable, zip.Open(path.c_str()));
        EXPECT_TRUE(zip.Entries().empty());
    }
}

TEST(ZipArchive, AMissingFileIsUnreadable) {
    TempFolder folder;
    ZipArchive zip;
    EXPECT_EQ(ZipArchive::kUnreadable, zip.Open((folder.Path() + "\\none.zip").c_str()));
}
