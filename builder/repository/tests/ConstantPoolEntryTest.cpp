/*
 * Checks the text a constant pool entry gives for its tag and raw bits, and that Assign makes an
 * independent copy. Numbers are passed as a 64-bit pattern and read back according to the tag.
 */
#include "ConstantPoolEntry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Copies the value's bytes instead of converting it, so 1.5f stays a float pattern. A 4-byte float
// fills the low half on a little-endian machine and the rest stays zero; T may have at most 8
// bytes.
template <typename T> uint64_t Bits(T value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

} // namespace

TEST(ConstantPoolEntry, TextsByTag) {
    struct Case {
        unsigned char tag;
        uint64_t bits;
        const char* text;
    };
    // Tag 3 reads the low 32 bits as signed, so 0xFFFFFFF9 is -7; tag 7 has no text of its own and
    // gives an empty one.
    const Case cases[] = {
        {3, 0xFFFFFFF9u, "-7"},
        {4, Bits(1.5f), "1.5"},
        {5, 12345678901ULL, "12345678901"},
        {5, static_cast<uint64_t>(-2LL), "-2"},
        {6, Bits(2.25), "2.25"},
        {3, 0x100000005ULL, "5"}, // only 32 bits are kept
        {7, 42, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConstantPoolEntry entry(c.tag, c.bits);
        EXPECT_STREQ(c.text, entry.GetText().c_str());
        ConstantPoolEntry copy;
        copy.Assign(entry);
        EXPECT_STREQ(c.text, copy.GetText().c_str());
    }
    EXPECT_STREQ("0", ConstantPoolEntry().GetText().c_str());
}

TEST(ConstantPoolEntry, ATextIsCopiedNotShared) {
    ConstantPoolEntry copy;
    {
        // The source is destroyed before the copy is read, so a shared buffer would show up here.
        ConstantPoolEntry text("hello");
        copy.Assign(text);
    }
    EXPECT_EQ(1, copy.GetTag());
    EXPECT_STREQ("hello", copy.GetText().c_str());
    // Assigning a number over a text must replace the tag too, or "hello" would still be shown.
    copy.Assign(ConstantPoolEntry(3, 4));
    EXPECT_STREQ("4", copy.GetText().c_str());
}
