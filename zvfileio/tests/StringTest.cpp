// String: null and empty texts, assignment and byte-wise comparison.
#include "zvfileio/classlib/String.h"

#include <gtest/gtest.h>

TEST(String, NullAndEmptyTexts) {
    EXPECT_EQ(nullptr, String().text());
    EXPECT_EQ(nullptr, String(nullptr).text());
    EXPECT_STREQ("", String("").text());
    String empty("");
    EXPECT_EQ(nullptr, String(empty).text()) << "copying an empty text gives null";
    String abc("abc");
    EXPECT_STREQ("abc", String(abc).text());
    // The second argument limits the copy to that many characters.
    EXPECT_STREQ("ab", String("abcdef", 2).text());
    EXPECT_EQ(0u, String().length());
}

TEST(String, AssigningNullKeepsTheOldText) {
    String s("old");
    s = static_cast<const char*>(nullptr);
    EXPECT_STREQ("old", s.text());
    // An empty String object holds a null text, so assigning it is ignored as a null pointer is.
    s = String();
    EXPECT_STREQ("old", s.text());
    s = "new";
    EXPECT_STREQ("new", s.text());
    // The source is the object's own text; freeing the old text before copying would read freed
    // memory.
    s = s.text();
    EXPECT_STREQ("new", s.text());
}

TEST(String, ComparesByteWise) {
    EXPECT_TRUE(String("Zeta").less(String("alpha"))) << "upper case sorts first";
    // 0xE9 is 233 as an unsigned byte, above 122 for z; compared as signed chars it would be
    // negative and sort first.
    EXPECT_TRUE(String("z").less(String("\xE9")));
    EXPECT_TRUE(String("ab").less(String("abc")));
    EXPECT_TRUE(String("abc").equal(String("abc")));
    EXPECT_FALSE(String("abc").equal(String("ABC")));
}
