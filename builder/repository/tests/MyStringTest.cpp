/*
 * Checks the buffer handling, editing and comparison of MyString. Capacity counts the terminating
 * zero, and a string can also have no buffer at all, which must read as empty text. The tests
 * therefore cover reuse of a buffer, arguments that point into the string's own buffer, and each
 * operation on a string whose buffer was given up.
 */
#include "MyString.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Starting from real text makes the null assignment give up an existing buffer, which a
// default-built string would not exercise.
MyString NullString() {
    MyString text("x");
    text.Assign(nullptr);
    return text;
}

TEST(MyString, AssignmentReusesTheBufferWhileItIsLargeEnough) {
    MyString text;
    EXPECT_STREQ("", text.c_str());
    EXPECT_EQ(0, text.GetCapacity());
    text = "abc";
    // Three characters and the terminator.
    EXPECT_EQ(4, text.GetCapacity());
    const char* buffer = text.c_str();
    text = "ab";
    // This compares addresses: the shorter text must land in the same buffer, and the capacity
    // stays 4.
    EXPECT_EQ(buffer, text.c_str());
    EXPECT_EQ(4, text.GetCapacity());
    EXPECT_STREQ("ab", text.c_str());
    text = "abcdef";
    EXPECT_EQ(7, text.GetCapacity());
    // Null releases the buffer, so the next text gets exactly the 3 bytes it needs and not the 7
    // held before.
    text.Assign(nullptr);
    EXPECT_EQ(0, text.GetCapacity());
    EXPECT_STREQ("", text.c_str());
    text = "ab";
    EXPECT_EQ(3, text.GetCapacity());
}

TEST(MyString, AssigningItsOwnTextLeavesItUnchanged) {
    MyString empty;
    empty.Assign(empty.c_str());
    EXPECT_STREQ("", empty.c_str());

    MyString text("java.lang");
    text.Assign(text.c_str());
    // The argument points at "lang" inside the string's own buffer. Such a pointer leaves the text
    // whole instead of shortening it to "lang".
    text.Assign(text.c_str() + 5);
    text = text;
    EXPECT_STREQ("java.lang", text.c_str());

    MyString copy(text);
    // Equal text at different addresses shows that the copy has its own buffer.
    EXPECT_NE(text.c_str(), copy.c_str());
    EXPECT_TRUE(copy == text);
}

TEST(MyString, EditingOperations) {
    using Edit = std::function<void(MyString&)>;
    // The flag asks for the larger cut. With true, TrimThrough removes up to the last separator
    // and CutAt cuts at the first; with false it is the first and the last. So CutAt on
    // java.lang.Object gives java with true and java.lang with false. A separator that is absent
    // changes nothing, and a zero byte does not match the terminator.
    struct Case {
        const char* text;
        const char* what;
        Edit edit;
        const char* expected;
    } cases[] = {
        {"java.lang.Object", "TrimThrough . all", [](MyString& s) { s.TrimThrough('.', true); }, "Object"},
        {"java.lang.Object", "TrimThrough .", [](MyString& s) { s.TrimThrough('.', false); }, "lang.Object"},
        {"java.lang.Object", "CutAt .", [](MyString& s) { s.CutAt('.', false); }, "java.lang"},
        {"java.lang.Object", "CutAt . all", [](MyString& s) { s.CutAt('.', true); }, "java"},
        {"Object", "TrimThrough absent", [](MyString& s) { s.TrimThrough('.', true); }, "Object"},
        {"Object", "CutAt absent", [](MyString& s) { s.CutAt('.', true); }, "Object"},
        {"a.", "TrimThrough last byte", [](MyString& s) { s.TrimThrough('.', false); }, ""},
        {"a.b", "TrimThrough terminator", [](MyString& s) { s.TrimThrough('\0', false); }, "a.b"},
        {"java/lang/String", "Replace", [](MyString& s) { s.Replace('/', '.'); }, "java.lang.String"},
        {"ab", "DropFirst", [](MyString& s) { s.DropFirst(); }, "b"},
        {"ab", "DropLast", [](MyString& s) { s.DropLast(); }, "a"},
        {"", "DropFirst empty", [](MyString& s) { s.DropFirst(); }, ""},
        {"", "DropLast empty", [](MyString& s) { s.DropLast(); }, ""},
        {"ab", "append text", [](MyString& s) { s += "cd"; }, "abcd"},
        {"ab", "append string", [](MyString& s) { s += MyString("cd"); }, "abcd"},
        {"ab", "append itself", [](MyString& s) { s += s; }, "abab"},
        {"ab", "append null", [](MyString& s) { s += static_cast<const char*>(nullptr); }, "ab"},
        {"array[integer]", "ToUpper", [](MyString& s) { s = s.ToUpper(); }, "ARRAY[INTEGER]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row edits a fresh string, so no row depends on another.
        MyString text(c.text);
        c.edit(text);
        EXPECT_STREQ(c.expected, text.c_str());
    }
}

// A text shorter than the prefix must not match, as with ARRAY and ARRAY[, and letter case counts.
// An empty prefix matches even an empty text.
TEST(MyString, ComparisonsAreByteWise) {
    struct Case {
        const char* text;
        const char* prefix;
        bool startsWith;
    } cases[] = {
        {"ARRAY", "ARRAY[", false},  {"ARRAY[INTEGER]", "ARRAY[", true},
        {"array[", "ARRAY[", false}, {"", "", true},
        {"abc", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.prefix);
        EXPECT_EQ(c.startsWith, MyString(c.text).StartsWith(c.prefix));
    }
    EXPECT_TRUE(MyString("Object") == MyString("Object"));
    EXPECT_TRUE(MyString("Object") != MyString("object"));
    // One text is the beginning of the other, so a comparison that stopped at the shorter length
    // would call them equal.
    EXPECT_TRUE(MyString("Object") != MyString("Objec"));
}

TEST(MyString, NullBufferReadsAsTheEmptyText) {
    MyString text = NullString();
    EXPECT_STREQ("", text.c_str());
    EXPECT_EQ(0, text.GetLength());
    EXPECT_TRUE(text == MyString(""));
    EXPECT_TRUE(text.StartsWith(""));
    EXPECT_FALSE(text.StartsWith("a"));
    EXPECT_STREQ("", text.ToUpper().c_str());
    // None of these edits finds a character to work on, and none may touch the absent buffer.
    text.Replace('a', 'b');
    text.TrimThrough('.', true);
    text.CutAt('.', true);
    text.DropFirst();
    text.DropLast();
    EXPECT_STREQ("", text.c_str());
    EXPECT_STREQ("", MyString(text).c_str());
    // Appending has to create the buffer that is missing.
    text += "x";
    EXPECT_STREQ("x", text.c_str());
    EXPECT_STREQ("", MyString(static_cast<const char*>(nullptr)).c_str());
}

} // namespace
