// The find/replace tool: its matching primitives, and whole runs over small files whose bytes,
// line ends and reports are checked.
#include "ARG_MSG.h"
#include "MESSAGE_SERVER.h"
#include "TestFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace migrate_test;

// Positions and item numbers count from 1, and 0 means nothing found, also for a start of 0 or
// past the end. The earliest hit wins whatever the order of the texts: in "xxab yb", ab at 3 beats
// b at 4 though b is listed first. At equal positions the text listed first wins, not the longer
// one. For whole words, letters, digits, underscore, @ and the byte C4 beside a hit rule it out,
// while brackets, ^, ` and : do not.
TEST(ArgMsgMatching, FindsTheEarliestTextAndWholeWordsOnly) {
    struct CASE {
        const char* line;
        string_list texts;
        size_t start;
        bool whole;
        size_t pos;
        int found;
    } cases[] = {
        {"xxab", {"a", "ab"}, 1, false, 3, 1},
        {"xxab", {"ab", "a"}, 1, false, 3, 1},
        {"xxab yb", {"b", "ab"}, 1, false, 3, 2},
        {"POINT_EX", {"POINT"}, 1, true, 0, 0},
        {"MY_POINT", {"POINT"}, 1, true, 0, 0},
        {"(POINT)", {"POINT"}, 1, true, 2, 1},
        {"POINT x", {"POINT"}, 1, true, 1, 1},
        {"x POINT", {"POINT"}, 1, true, 3, 1},
        {"POINT_EX POINT", {"POINT"}, 1, true, 10, 1},
        {"POINT_EX POINT", {"POINT"}, 1, false, 1, 1},
        {"@POINT 9POINT \xC4POINT", {"POINT"}, 1, true, 0, 0},
        {"[POINT]^POINT`POINT:", {"POINT"}, 8, true, 9, 1},
        {"point", {"POINT"}, 1, false, 0, 0},
        {"abc", {"c"}, 3, false, 3, 1},
        {"abc", {"c"}, 4, false, 0, 0},
        {"abc", {"c"}, 0, false, 0, 0},
        {"abc", {"abcd"}, 1, false, 0, 0},
        {"abc", {""}, 1, false, 0, 0},
        {"abc", {}, 1, false, 0, 0},
    };
    ARG_MSG tool;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(tool.substrings_index(c.line, c.texts, c.start, c.whole), c.pos);
        // The item number is left in the tool by the search just made. The tool serves all cases,
        // so a miss has to set it back to 0: POINT_EX follows a case that left 2.
        EXPECT_EQ(tool.found_item_index, c.found);
    }
}

TEST(ArgMsgMatching, EvaluatesTheFoundTextIntoTheReplacement) {
    struct CASE {
        const char* found;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"FONT", "ZV_&", "ZV_FONT"}, {"FONT", "a\\&b", "a&b"}, {"Tolby", "\\ZV", "\\ZV"},
        {"ab", "&-&", "ab-ab"},      {"ab", "\\\\&", "\\ab"},  {"ab", "x&\\", "xab"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.replacement);
        EXPECT_EQ(ARG_MSG::evaluate_replacement(c.found, c.replacement), c.result);
    }
}

class ArgMsgRun : public ::testing::Test {
protected:
    // The message server is reached through pm() and outlives a test, so its messages and error
    // count would otherwise carry over into the next one.
    void SetUp() override {
        MESSAGE_SERVER::pm().messages.clear();
        MESSAGE_SERVER::pm().errors_count = 0;
    }
    // Each command gets a tool of its own, destroyed at the end of the statement.
    void run(const std::string& command) { ARG_MSG().make_from_string(command); }

    // The order of these members matters: inside is built from the path of dir, so dir must come
    // first, and on the way out it is destroyed last.
    zvtest::ScratchFolder dir;
    InDirectory inside{dir.Path()};
    CapturedOutput output;
};

// Inserted text is not searched again: ab replaced by aab ends after two hits. The word check
// looks at the line as it was read, not at the text built so far. In (a)(a) the second hit follows
// the old ")" and not the new b, so it is replaced; in (FOO(FOO the second follows the old O, so
// it stays although the new text has ")" there.
TEST_F(ArgMsgRun, ReplacesInPlaceKeepingEachLineEnd) {
    struct CASE {
        const char* before;
        const char* options;
        const char* after;
    } cases[] = {
        {"aa\r\n", "-r:b -s:a", "bb\r\n"},
        {"BITMAP x BITMAP\nnext\n", "-w -r:ZV_& -s:BITMAP", "ZV_BITMAP x ZV_BITMAP\nnext\n"},
        {"a long_name here\r\nkeep\r\n", "-r:n -s:long_name", "a n here\r\nkeep\r\n"},
        {"keep\nFONT", "-w -r:ZV_& -s:FONT", "keep\nZV_FONT"},
        {"\r\nFONT\r\n\r\nkeep FONTS\r\n", "-w -r:ZV_& -s:FONT", "\r\nZV_FONT\r\n\r\nkeep FONTS\r\n"},
        {"ab ab", "-r:aab -s:ab", "aab aab"},
        {"POINT POINT_EX\n", "-w -r:ZV_& -s:POINT -s:POINT_EX", "ZV_POINT ZV_POINT_EX\n"},
        {"\"BITMAP\" BITMAP\r\n", R"(-w -r:\"ZV_BITMAP\" -s:\"BITMAP\")", "\"ZV_BITMAP\" BITMAP\r\n"},
        {"x\\Tolby\\ZV_Tools\\y\n", R"(-r:y -s:y\ZV_Tools)", "x\\Tolby\\y\n"},
        {"(FOO(FOO\n", "-w -r:X) -s:(FOO", "X)(FOO\n"},
        {"(a)(a)\n", "-w -r:b -s:(a)", "bb\n"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.before);
        write_file(dir.File("a.e"), c.before);
        run(std::string("a.e ") + c.options);
        EXPECT_EQ(read_file(dir.File("a.e")), c.after);
        EXPECT_EQ(list_tree(dir.Path()), (std::vector<std::string>{"a.e"})); // no temporary file left
    }
}

TEST_F(ArgMsgRun, AFileWithoutAHitKeepsItsBytesAndTime) {
    const std::string text = "BITMAPS\r\nno line end";
    write_file(dir.File("a.e"), text);
    // A time well in the past, so that even a rewrite with the same bytes would show.
    FILETIME old_time = {0x12345678, 0x01D00000};
    HANDLE h =
        CreateFileA((dir.File("a.e")).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &old_time));
    // The handle shares nothing, so the run could not open the file while it is held.
    CloseHandle(h);
    // Read back from the file, since a file system may store a time more coarsely than it was
    // given.
    unsigned long long before = write_time(dir.File("a.e"));
    run("a.e -w -r:ZV_& -s:BITMAP");
    EXPECT_EQ(read_file(dir.File("a.e")), text);
    EXPECT_EQ(write_time(dir.File("a.e")), before);
}

TEST_F(ArgMsgRun, ReportsTheHitsOfASearch) {
    write_file(dir.File("a.e"), "x FONT FONT\n\nFONT\n");
    write_file(dir.File("b.e"), "none\n");
    run("b.e a.e -s:FONT");
    EXPECT_EQ(output.text(), "Searching for \"FONT\"...\n1. a.e\n   line 1, position 3\n   line 1, position "
                             "8\n   line 3, position 1\n");
}

// The x at position 1 is reported although FONT is listed first: the place in the line decides,
// not the order of the texts. The later hits on the same line and on the next are left out.
TEST_F(ArgMsgRun, FindFirstStopsAtTheFirstHitOfAFile) {
    write_file(dir.File("a.e"), "x FONT FONT\nFONT\n");
    run("a.e -f -s:FONT;x");
    EXPECT_EQ(output.text(), "Searching for several texts...\n1. a.e\n   line 1, position 1\n");
}

TEST_F(ArgMsgRun, AReplacementWithoutASearchTextIsRefused) {
    write_file(dir.File("a.e"), "a\n");
    run("a.e -r:x");
    EXPECT_EQ(read_file(dir.File("a.e")), "a\n");
    std::string text = output.text();
    // Position 0 means that the error comes before any other output; in particular no "Replacing"
    // line precedes it.
    EXPECT_EQ(text.find("\nError TOOL1 : A replacement (/r) needs a text to search for (/s).\n"), 0u) << text;
    EXPECT_NE(text.find("\nUsage : \n\targ_msg <option(s)> file(s)\n"), std::string::npos) << text;
}

// One bad switch gives two errors, the switch check's own ARG1 and then the tool's TOOL2, which is
// why the count at the end is 2.
TEST_F(ArgMsgRun, ARejectedCommandReportsItsErrorThenTheUsage) {
    run("-x a.e");
    std::string text = output.text();
    EXPECT_EQ(text.find("\nError ARG1 : The SIMPLE switch 'x' is not allowed.\n\n"
                        "Error TOOL2 : The command line is not valid.\n\nUsage : \n"),
              0u)
        << text;
    EXPECT_NE(text.find("\t\t /w  - search for whole words only\n"), std::string::npos);
    EXPECT_EQ(MESSAGE_SERVER::pm().errors_count, 2);
}

// The captured output is not emptied between the runs, so the last comparison holds the text of
// all three: the listing, the deletion, and a deletion that finds no file.
TEST_F(ArgMsgRun, ListsAndDeletesFiles) {
    write_file(dir.File("a.e"), "a");
    run("*.e -l");
    EXPECT_EQ(output.text(), "1. a.e\n");
    run("a.e -d");
    EXPECT_FALSE(file_exists(dir.File("a.e")));
    run("a.e -d");
    EXPECT_EQ(output.text(),
              "1. a.e\nDeleting files...\nDeleting a.e... deleted.\nDeleting files...\nNo files found.\n");
}

TEST_F(ArgMsgRun, AFileThatCannotBeOpenedIsReportedAndTheOthersAreDone) {
    write_file(dir.File("a.e"), "FONT\n");
    write_file(dir.File("b.e"), "FONT\n");
    // A share mode of 0 makes every other attempt to open a.e fail while this handle lives.
    HANDLE held = CreateFileA((dir.File("a.e")).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    run("a.e b.e -r:ZV_& -s:FONT");
    // Closed before the checks, as read_file could not open a.e either.
    CloseHandle(held);
    EXPECT_EQ(read_file(dir.File("a.e")), "FONT\n");
    EXPECT_EQ(read_file(dir.File("b.e")), "ZV_FONT\n");
    // The file that failed takes no number, so b.e is number 1, and the count of replacements
    // covers b.e alone.
    EXPECT_EQ(output.text(),
              "Replacing \"FONT\" with \"ZV_&\"...\n\nError TOOL4 : Cannot open file 'a.e'.\n1. b.e\n"
              "   1 replacement(s) made.\n");
}

TEST_F(ArgMsgRun, AFileThatCannotBeReplacedKeepsItsBytes) {
    write_file(dir.File("a.e"), "FONT\n");
    // Another reader that does not share deletion keeps the file from being replaced.
    HANDLE held = CreateFileA((dir.File("a.e")).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    run("a.e -r:ZV_& -s:FONT");
    CloseHandle(held);
    EXPECT_EQ(read_file(dir.File("a.e")), "FONT\n");
    // The new version that could not be put in place must not stay behind as a second file.
    EXPECT_EQ(list_tree(dir.Path()), (std::vector<std::string>{"a.e"}));
    EXPECT_NE(output.text().find("Error TOOL3 : Cannot close file 'a.e'."), std::string::npos);
}

// The same listing ends in "\n" in the captured output but in "\r\n" here, because the output file
// stores each line break as carriage return, line feed.
TEST_F(ArgMsgRun, FileOutputAlsoGoesToArgMsgOut) {
    write_file(dir.File("a.e"), "a");
    run("a.e -l -fo");
    // Closed through the server, because the tool that ran the command is already gone.
    OUTPUT_SERVER::po().close();
    EXPECT_EQ(read_file(dir.File("arg_msg.out")), "1. a.e\r\n");
}
