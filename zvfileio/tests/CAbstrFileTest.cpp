// The stream family: typed operations, long texts, and the file, memory and resource streams.
#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/streams/CBinFile.h"
#include "zvfileio/streams/CMemoryFile.h"
#include "zvfileio/streams/CResourceFile.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The length and the number of bytes behind it are given separately, so a test can promise more
// text than it delivers.
std::vector<unsigned char> LengthPrefixed(int length, std::size_t bytes) {
    std::vector<unsigned char> data(4 + bytes, 'x');
    std::memcpy(data.data(), &length, 4);
    return data;
}

// The code of the file_exception that call raises, 0 when it raises none.
template <class Call> int FileExceptionCode(Call call) {
    // The streams throw a pointer to a file_exception made on the heap. The catcher has to free
    // it, which the unique_ptr does after the code is copied out.
    try {
        call();
    } catch (file_exception* e) {
        std::unique_ptr<file_exception> owned(e);
        return e->code;
    }
    return 0;
}

} // namespace

TEST(CAbstrFile, ReadStringByLength) {
    // Length 0 is an empty text and -1 a null one. 4095 and 4096 lie on both sides of a power of
    // two, and 300000 is far beyond it.
    struct {
        int length;
        std::size_t bytes;
        bool is_null;
    } cases[] = {
        {0, 0, false}, {-1, 0, true}, {4095, 4095, false}, {4096, 4096, false}, {300000, 300000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<unsigned char> data = LengthPrefixed(c.length, c.bytes);
        CResourceFile stream(data.data(), data.size());
        const char* text = stream.ReadString();
        if (c.is_null) {
            EXPECT_EQ(nullptr, text);
            continue;
        }
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(std::string(c.bytes, 'x'), text);
        EXPECT_TRUE(stream.IsEOF());
    }
}

TEST(CAbstrFile, StringLongerThanItsDataFailsAsAShortRead) {
    // The length claims 2147483647 characters and 10 follow. The error must be that of a short
    // read, not a failed allocation.
    std::vector<unsigned char> data = LengthPrefixed(0x7FFFFFFF, 10);
    CResourceFile stream(data.data(), data.size());
    EXPECT_EQ(file_exception::PastTheEnd, FileExceptionCode([&] { stream.ReadString(); }));
}

TEST(CAbstrFile, TypedValuesRoundTripLittleEndian) {
    CMemoryFile stream(4, 1);
    stream.WriteInt(-2);
    stream.WriteByte(0x141); // the low byte
    stream.WriteBool(-1);
    stream.WriteDouble(-1.5);
    stream.WriteString(nullptr);
    stream.WriteString("");
    stream.WriteString("abc");
    const unsigned char* block = static_cast<const unsigned char*>(GlobalLock(stream.Block()));
    // -2 is stored as FE FF FF FF, so bytes 0 and 3 show the order. Byte 4 is the low half of
    // 0x141, which is 0x41 or 'A'.
    EXPECT_EQ(0xFE, block[0]);
    EXPECT_EQ(0xFF, block[3]);
    EXPECT_EQ(0x41, block[4]);
    GlobalUnlock(stream.Block());

    stream.Seek(0);
    EXPECT_EQ(-2, stream.ReadInt());
    EXPECT_EQ('A', stream.ReadByte());
    EXPECT_EQ(-1, stream.ReadBool()) << "a boolean byte is sign-extended";
    EXPECT_EQ(-1.5, stream.ReadDouble());
    EXPECT_EQ(nullptr, stream.ReadString());
    EXPECT_STREQ("", stream.ReadString());
    EXPECT_STREQ("abc", stream.ReadString());
}

TEST(CMemoryFile, GrowsByTheWritePlusItsStep) {
    CMemoryFile stream(10, 1);
    stream.Write("abcd", 4);
    EXPECT_EQ(5u, stream.DataSize()) << "one past the last byte written";
    EXPECT_EQ(10u, stream.BlockSize());
    stream.Write("efghij", 6);
    // The data would reach 11, one past the 10 bytes written, which the block of 10 cannot hold.
    // It grows by the write of 6 and the step of 10: 10 + 6 + 10 = 26.
    EXPECT_EQ(26u, stream.BlockSize());
    EXPECT_EQ(11u, stream.DataSize());
    stream.Seek(0);
    char back[10];
    stream.Read(back, sizeof back);
    EXPECT_EQ("abcdefghij", std::string(back, sizeof back));
    // The data size counts one past the last byte, so it is itself no valid position.
    EXPECT_EQ(file_exception::PastTheEnd, FileExceptionCode([&] { stream.Seek(stream.DataSize()); }));
}

TEST(CMemoryFile, ExistingBlockNeverGrowsNorIsFreed) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8);
    ASSERT_NE(nullptr, block);
    {
        CMemoryFile stream(block, 8, 4);
        // Seven bytes use up the block of 8 once the one past the last is counted. The next byte
        // would need growth, which a block handed in from outside does not get.
        stream.Write("1234567", 7);
        EXPECT_EQ(file_exception::PastTheEnd, FileExceptionCode([&] { stream.Write("8", 1); }));
    }
    EXPECT_EQ(8u, GlobalSize(block)) << "the block outlives the stream";
    GlobalFree(block);
}

TEST(CMemoryFile, BlockNotOwnedOutlivesTheStream) {
    HGLOBAL block;
    {
        CMemoryFile stream(16, 0);
        stream.WriteString("clipboard");
        // The handle is taken out while the stream exists. The 0 given to the constructor leaves
        // the block to the test, which frees it after reading.
        block = stream.Block();
    }
    CMemoryFile reader(block, GlobalSize(block), 0);
    EXPECT_STREQ("clipboard", reader.ReadString());
    GlobalFree(block);
}

TEST(CResourceFile, ShortReadRaisesAndKeepsThePosition) {
    const unsigned char data[] = {1, 2, 3};
    CResourceFile stream(data, sizeof data);
    // Four bytes are wanted and three exist. Nothing may be consumed, so the ReadByte below still
    // returns the first one.
    EXPECT_EQ(file_exception::PastTheEnd, FileExceptionCode([&] { stream.ReadInt(); }));
    EXPECT_EQ(1, stream.ReadByte());
    stream.Write("zz", 2);
    EXPECT_EQ(2, stream.ReadByte()) << "writing changes nothing";
    EXPECT_EQ(file_exception::PastTheEnd, FileExceptionCode([&] { stream.Seek(3); }));
    stream.Seek(2);
    EXPECT_EQ(3, stream.ReadByte());
    EXPECT_TRUE(stream.IsEOF());
}

TEST(CBinFile, MissingFileRaisesTheSystemErrorCode) {
    zvtest::ScratchFolder folder;
    unsigned code = 0;
    try {
        CBinFile stream(folder.File("missing.zvf").c_str(), 1);
    } catch (unsigned error) {
        code = error;
    }
    EXPECT_EQ(static_cast<unsigned>(ERROR_FILE_NOT_FOUND), code);
}

TEST(CBinFile, WritesAndReadsBackAcrossItsBuffer) {
    zvtest::ScratchFolder folder;
    std::string path = folder.File("data.bin");
    std::string big(200000, 'q');
    {
        // The inner block closes the writing stream before the size is checked. The second
        // argument is 0 for writing and 1 for reading.
        CBinFile stream(path.c_str(), 0);
        stream.WriteInt(7);
        stream.WriteString(big.c_str());
        stream.WriteDouble(2.25);
        stream.Flush();
    }
    // Integer, text length, text and double: 4 + 4 + 200000 + 8 = 200016 bytes.
    EXPECT_EQ(4 + 4 + big.size() + 8, zvtest::ReadBytes(path).size());
    CBinFile stream(path.c_str(), 1);
    EXPECT_EQ(7, stream.ReadInt());
    EXPECT_EQ(big, stream.ReadString());
    EXPECT_FALSE(stream.IsEOF());
    EXPECT_EQ(2.25, stream.ReadDouble());
    EXPECT_TRUE(stream.IsEOF());
    EXPECT_EQ(file_exception::PastTheEnd, FileExceptionCode([&] { stream.ReadByte(); }));
    // After the failed read at the end the stream must still accept a seek and read from the
    // start.
    stream.Seek(0);
    EXPECT_EQ(7, stream.ReadInt());
}
