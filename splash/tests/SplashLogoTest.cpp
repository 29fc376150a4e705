/*
 * Builds small bitmaps in memory, each a header, a colour table and pixel bytes, and checks how
 * they are completed, refused and turned into palettes. PrepareLogoDib comes first in each test
 * that goes on to CreateLogoPalette or BuildPaletteIndexTable, since it fills in the colour count
 * and image size. MakeDib takes the stated values and the bytes really present separately, so a
 * header can promise more than its block holds.
 */
#include "SplashLogo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct DibShape {
    WORD bitCount;
    LONG width;
    LONG height;
    DWORD clrUsed;
    DWORD tableEntries; // colour table entries actually present
    DWORD bitsBytes;    // pixel bytes actually present
};

// The block is zero-filled, so each pixel is 0 and header bytes past the first 40 stay 0.
// headerSize must be at least 40, because a whole BITMAPINFOHEADER is copied in.
std::vector<unsigned char> MakeDib(const DibShape& shape, DWORD headerSize = sizeof(BITMAPINFOHEADER)) {
    std::vector<unsigned char> dib(headerSize + 4 * shape.tableEntries + shape.bitsBytes);
    BITMAPINFOHEADER header = {};
    header.biSize = headerSize;
    header.biWidth = shape.width;
    header.biHeight = shape.height;
    header.biPlanes = 1;
    header.biBitCount = shape.bitCount;
    header.biCompression = BI_RGB;
    header.biClrUsed = shape.clrUsed;
    std::memcpy(dib.data(), &header, sizeof header);
    for (DWORD i = 0; i < shape.tableEntries; ++i) {
        // RGBQUAD stores blue first, so entry i has blue i, green 2i and red 255 - i, each cut to
        // 8 bits: entry 200 has green 400 - 256 = 144.
        const RGBQUAD colour = {static_cast<BYTE>(i), static_cast<BYTE>(2 * i), static_cast<BYTE>(255 - i),
                                0};
        std::memcpy(dib.data() + headerSize + 4 * i, &colour, sizeof colour);
    }
    return dib;
}

const BITMAPINFOHEADER& HeaderOf(const std::vector<unsigned char>& dib) {
    return *reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
}

TEST(PrepareLogoDib, CompletesColourCountImageSizeAndBitsOffset) {
    // Rows are padded to 4 bytes: 5 pixels of 8 bits give (40 + 31) / 32 * 4 = 8 bytes, so 3 rows
    // take 24. A height of -3 also counts as 3 rows. A colour count of 0 stands for the full
    // table, 2, 16 or 256 entries, and for none at 24 bits.
    struct Case {
        const char* name;
        DibShape shape;
        DWORD colours;
        DWORD imageSize;
    } cases[] = {
        {"1 bit, count 0", {1, 5, 3, 0, 2, 12}, 2, 12},
        {"4 bits, count 0", {4, 5, 3, 0, 16, 12}, 16, 12},
        {"8 bits, count given", {8, 5, 3, 3, 3, 24}, 3, 24},
        {"8 bits, top-down", {8, 5, -3, 0, 256, 24}, 256, 24},
        {"24 bits, no table", {24, 5, 3, 0, 0, 48}, 0, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> dib = MakeDib(c.shape);
        std::size_t offset = 0;
        ASSERT_TRUE(PrepareLogoDib(dib, offset));
        EXPECT_EQ(c.colours, HeaderOf(dib).biClrUsed);
        EXPECT_EQ(c.imageSize, HeaderOf(dib).biSizeImage);
        EXPECT_EQ(sizeof(BITMAPINFOHEADER) + 4 * c.colours, offset);
    }
}

TEST(PrepareLogoDib, RefusesDibsThatDoNotFitTheirBlock) {
    using Spoil = void (*)(BITMAPINFOHEADER&);
    const Spoil keep = [](BITMAPINFOHEADER&) {};
    // The shapes sit just past a limit where they can: 23 pixel bytes where 24 are needed, or 100
    // table entries where a count of 0 calls for 256.
    struct Case {
        const char* name;
        DibShape shape;
        Spoil spoil;
    } cases[] = {
        {"pixel bits cut short", {8, 5, 3, 0, 256, 23}, keep},
        {"colour table cut short", {8, 5, 3, 0, 100, 0}, keep},
        {"more colours than a palette", {8, 5, 3, 300, 300, 24}, keep},
        {"16 bits per pixel", {16, 5, 3, 0, 0, 48}, keep},
        {"no width", {8, 0, 3, 0, 256, 24}, keep},
        {"no height", {8, 5, 0, 0, 256, 24}, keep},
        {"core header", {8, 5, 3, 0, 256, 24}, [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
        {"header beyond the block", {8, 5, 3, 0, 0, 0}, [](BITMAPINFOHEADER& h) { h.biSize = 41; }},
        {"compressed", {8, 5, 3, 0, 256, 24}, [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }},
        {"stated image size beyond the block",
         {8, 5, 3, 0, 256, 24},
         [](BITMAPINFOHEADER& h) { h.biSizeImage = 25; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> dib = MakeDib(c.shape);
        // The header is changed after the block has its size, so a biSize of 41 really exceeds a
        // block of 40 bytes, and a biSizeImage of 25 exceeds the 24 pixel bytes present.
        c.spoil(*reinterpret_cast<BITMAPINFOHEADER*>(dib.data()));
        std::size_t offset = 0;
        EXPECT_FALSE(PrepareLogoDib(dib, offset));
    }
    // At 39 bytes the block can't hold a header, so its size has to be checked before any field is
    // read.
    std::vector<unsigned char> shortHeader(sizeof(BITMAPINFOHEADER) - 1);
    std::size_t offset = 0;
    EXPECT_FALSE(PrepareLogoDib(shortHeader, offset));
}

TEST(LogoPalette, TakesTheColourTableInRedGreenBlueOrder) {
    std::vector<unsigned char> dib = MakeDib({8, 4, 2, 5, 5, 8});
    std::size_t offset = 0;
    ASSERT_TRUE(PrepareLogoDib(dib, offset));
    GdiHandle<HPALETTE> palette(CreateLogoPalette(dib));
    ASSERT_TRUE(palette);
    PALETTEENTRY entries[8] = {};
    // Asking for 8 entries and getting 5 shows that the palette holds no more than the table's
    // colours.
    ASSERT_EQ(5u, GetPaletteEntries(palette.get(), 0, 8, entries));
    for (BYTE i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // PALETTEENTRY starts with red where RGBQUAD starts with blue. Entry 2 must give 253, 4,
        // 2; a plain byte copy would give 2, 4, 253.
        EXPECT_EQ(255 - i, entries[i].peRed);
        EXPECT_EQ(2 * i, entries[i].peGreen);
        EXPECT_EQ(i, entries[i].peBlue);
        EXPECT_EQ(0, entries[i].peFlags);
    }

    std::vector<unsigned char> trueColour = MakeDib({24, 4, 2, 0, 0, 24});
    ASSERT_TRUE(PrepareLogoDib(trueColour, offset));
    EXPECT_EQ(nullptr, CreateLogoPalette(trueColour));
    EXPECT_TRUE(BuildPaletteIndexTable(trueColour).empty());
}

TEST(LogoPalette, IndexTableFollowsAPlainHeaderWithIndexesInOrder) {
    constexpr DWORD kLargerHeader =
        108; // a header with colour-space fields: the table still follows 40 bytes
    std::vector<unsigned char> dib = MakeDib({4, 4, 2, 0, 16, 8}, kLargerHeader);
    std::size_t offset = 0;
    ASSERT_TRUE(PrepareLogoDib(dib, offset));
    EXPECT_EQ(kLargerHeader + 4 * 16, offset);
    const std::vector<unsigned char> block = BuildPaletteIndexTable(dib);
    // Each 4-byte colour gives way to a 2-byte palette index, the form GDI reads with
    // DIB_PAL_COLORS, so the block is 40 + 32 = 72 bytes although the source header takes 108.
    ASSERT_EQ(sizeof(BITMAPINFOHEADER) + 2 * 16, block.size());
    const BITMAPINFOHEADER& header = HeaderOf(block);
    EXPECT_EQ(sizeof(BITMAPINFOHEADER), header.biSize);
    EXPECT_EQ(4, header.biWidth);
    EXPECT_EQ(16u, header.biClrUsed);
    for (WORD i = 0; i < 16; ++i) {
        WORD index;
        std::memcpy(&index, block.data() + sizeof header + 2 * i, sizeof index);
        EXPECT_EQ(i, index);
    }
}

} // namespace
