// Why an open failed, as zvf_get_open_failure tells a caller: the system's error for a file that
// could not be read, the line and the word of a text file that stopped the read; and the texts
// an editor leaves that a reader takes as they were meant (a byte-order mark, a double quote
// typed inside a text of the plain version).
#include "StoreTestSupport.h"

#include "ScratchFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace storetest;

namespace {

const std::string kHead = "\"Zorvel text resource file\"\r\nText Form Version = 1\r\nProject type = 30\r\n"
                          "Project name = \"P\"\r\nCustom data = 0\r\nFirst Form Id = 1\r\n";

// Form 1 of class K holding one item, given by its line.
std::string ItemFile(const std::string& version, const std::string& item) {
    return "\"Zorvel text resource file\"\r\nText Form Version = " + version +
           "\r\nProject type = 30\r\nProject name = \"P\"\r\nCustom data = 0\r\nFirst Form Id = 1\r\n"
           "Class \"K\"\r\n   Form 1\r\n      Alias = \"a\"\r\n      " +
           item + "\r\n   end -- 1\r\nend -- K";
}

// Form 1 of class K with the text caption (written as it stands, quotes and all) of sign 100.
std::string FormFile(const std::string& version, const std::string& caption) {
    return ItemFile(version, "Unknown signature (100; 11) = " + caption);
}

// A binary file of two classes both named A, which no writer makes.
std::string ClassNamedTwice() {
    std::string bytes;
    auto number = [&](int value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    auto text = [&](const std::string& value) {
        number(static_cast<int>(value.size()));
        bytes += value;
    };
    text("Zorvel resource file\n");
    number(static_cast<int>(0xEFFE0000u + 30));
    text("C:\\P");
    for (int field : {0, 10001, 2, 0})
        number(field);
    text("A");
    number(0);
    text("A");
    number(0);
    return bytes;
}

void WriteText(const std::string& path, const std::string& text) {
    zvtest::WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// The caption of form 1 of K in the file, or what zvf_get_open_failure says.
std::string CaptionOrFailure(const std::string& path) {
    zvbase* opened = zvf_open_base(path.c_str());
    if (!opened)
        return std::string("failed: ") + zvf_get_open_failure();
    EXPECT_STREQ("", zvf_get_open_failure());
    stobject* caption = zvf_get_prop(zvf_get_form(opened, "K", 1), 100);
    std::string text = caption && zvf_get_prop_str(caption) ? zvf_get_prop_str(caption) : "(none)";
    zvf_close_base(opened);
    return text;
}

} // namespace

TEST(OpenFailure, EachFailedOpenSaysWhy) {
    zvtest::ScratchFolder folder;
    const std::string kForm = FormFile("1", "\"Title\"");
    struct Case {
        const char* name;
        std::string text; // the file's bytes; empty for a file that is not there
        const char* said;
    } cases[] = {
        {"a file that is not there", "", "the file could not be opened: "},
        {"a cut binary file", std::string("\x15\0\0\0Zorvel resource file\n", 25),
         "the file ends before its data does"},
        {"a keyword in the wrong case", kHead + "class \"K\"\r\nend -- K",
         "(Reading file, Line: 7, \"class\" where \"Class\" was expected)"},
        {"a misspelt keyword", kHead + "Class \"K\"\r\n   Forn 1\r\nend -- K",
         "(Reading file, Line: 8, \"Forn\" where \"Form\" or \"end\" was expected)"},
        {"a header keyword missing", "\"Zorvel text resource file\"\r\nText Form Version = 1\r\n",
         "\"Project type\" was not found before the file's end"},
        {"a bare double quote inside an escaped text", FormFile("2", "\"say \"hi\"\""),
         "Line: 10, a text ends at the double quote in column 42 and more follows"},
        {"a binary file naming a class twice", ClassNamedTwice(), "(Reading file: a class named twice)"},
        {"a tag of no item kind", ItemFile("1", "Unknown signature (100; 3) = 1"),
         "Line: 10, tag 3 is no item kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File("f.zvt");
        DeleteFileA(path.c_str());
        if (!c.text.empty())
            WriteText(path, c.text);
        const std::string outcome = CaptionOrFailure(path);
        EXPECT_EQ(0u, outcome.find("failed: " + path + ": ")) << outcome;
        EXPECT_NE(std::string::npos, outcome.find(c.said)) << outcome;
    }
    EXPECT_NE(std::string::npos, CaptionOrFailure(folder.Path()).find("the file could not be opened: "))
        << "a folder";
    WriteText(folder.File("good.zvt"), kForm);
    EXPECT_EQ("Title", CaptionOrFailure(folder.File("good.zvt"))) << "a good open clears the failure";
}

// What an editor leaves in a file that the writer would have written otherwise is read as meant.
TEST(OpenFailure, EditorsTextsReadAsMeant) {
    zvtest::ScratchFolder folder;
    struct Case {
        const char* name;
        std::string text;
        const char* caption;
    } cases[] = {
        {"a byte-order mark", "\xEF\xBB\xBF" + FormFile("1", "\"Title\""), "Title"},
        {"a double quote typed in a plain text", FormFile("1", "\"say \"hi\"\""), "say \"hi\""},
        {"an escaped double quote", FormFile("2", "\"say \\\"hi\\\"\""), "say \"hi\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(folder.File("f.zvt"), c.text);
        EXPECT_EQ(c.caption, CaptionOrFailure(folder.File("f.zvt")));
    }
}
