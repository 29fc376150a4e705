// Numbered messages: their printed forms, the message file and its warnings, the kept list and
// the output targets.
#include "MESSAGE_CODE.h"
#include "MESSAGE_HANDLER.h"
#include "MESSAGE_SERVER.h"
#include "PROJECT_MESSAGE.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace migrate_test;

// Without append, a parameter that is null or not given becomes nothing, as do an unknown escape
// and a lone % at the end. All digits after % form one number, so "%10." takes the tenth
// parameter. With append, the placeholders become nothing and all parameters follow the text after
// one blank, run together: "Text %1" with "a", null and "b" gives "Text ", then " ab". Without
// parameters no blank is added.
TEST(MessageHandler, PreparesTextsWithParametersAndEscapes) {
    struct CASE {
        const char* text;
        MESSAGE_PARAMS parameters;
        bool append;
        const char* result;
    } cases[] = {
        {"File %1 not found", {"a.e"}, false, "File a.e not found"},
        {"%1-%3", {"a", "b"}, false, "a-"},
        {"%2%1", {"a", "b"}, false, "ba"},
        {"%10.", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, false, "ten."},
        {"[%1]", {std::nullopt}, false, "[]"},
        {"end %", {}, false, "end "},
        {"a%Nb%Tc%Rd", {}, false, "a\nb\tc\rd"},
        {"100%% sure", {}, false, "100% sure"},
        {"%x%1", {"a"}, false, "a"},
        {"Text %1", {"a", std::nullopt, "b"}, true, "Text  ab"},
        {"%N%%", {"a"}, true, "\n% a"},
        {"", {"a", "b"}, true, " ab"},
        {"x", {}, true, "x"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MESSAGE_HANDLER::prepare_message_string(c.text, c.parameters, c.append), c.result);
    }
}

class MessageFile : public ::testing::Test {
protected:
    // The handler is shared by the whole program, so the installed texts are loaded again, or
    // later tests would print from a changed or missing file.
    void TearDown() override { TEXT_SERVER::msg_handler().init(MESSAGE_SERVER::message_file()); }

    // The installed message file, its lines changed by edit.
    std::string variant(void (*edit)(std::vector<std::string>&)) {
        std::string text = read_file(MESSAGE_SERVER::message_file());
        std::vector<std::string> lines;
        for (size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            // A last line without a line feed runs to the end of the text; start then passes the
            // size and the loop ends.
            end = end == std::string::npos ? text.size() : end;
            lines.push_back(text.substr(start, end - start));
        }
        edit(lines);
        std::string joined;
        for (const std::string& line : lines)
            joined += line + "\r\n";
        // The changed copy goes to the scratch folder, so the installed file stays as it is.
        write_file(dir.File("arg_msg.hvm"), joined);
        return dir.File("arg_msg.hvm");
    }

    // The warning that a new message list keeps for file, or "" when it keeps none.
    static std::string warning_for(const std::string& file) {
        STANDARD_MESSAGES list;
        // Loading goes through the shared handler, so after this call a test can also look at the
        // handler's texts and error code for the same file.
        list.make(file);
        return list.messages.empty() ? "" : list.messages.front()->out();
    }

    zvtest::ScratchFolder dir;
};

TEST_F(MessageFile, TheInstalledFileHasATextForEveryNumber) {
    MESSAGE_HANDLER& handler = TEXT_SERVER::msg_handler();
    handler.init(MESSAGE_SERVER::message_file());
    EXPECT_FALSE(handler.has_error);
    // Message numbers start at 1 and the text array at 0, so the text of number n is at n - 1.
    for (int n = 1; n <= MESSAGE_CODE::count; ++n)
        EXPECT_TRUE(handler.text[n - 1]) << n;
    // Texts are stored with their placeholders and %N unresolved; these are replaced when a
    // message is printed.
    EXPECT_EQ(*handler.text[MESSAGE_CODE::search_one - 1], "Searching for \"%1\"...%N");
    // The number is not the printed code: number 3 carries the code TOOL4. Information, as in the
    // next check, prints without any code.
    EXPECT_EQ(ERROR(3, {"a.e"}).out(), "Error TOOL4 : Cannot open file 'a.e'.");
    EXPECT_EQ(INFORMATION(17, {"4", "2"}).out(), "   line 4, position 2\n");
    EXPECT_EQ(warning_for(MESSAGE_SERVER::message_file()), "");
}

TEST_F(MessageFile, AShortFileIsNotActualAndKeepsTheTextsItHas) {
    // Line i of the file holds message i + 1, so 21 lines fill text[0] to text[20] and text[21] is
    // the first one left without a text.
    std::string file = variant([](std::vector<std::string>& lines) { lines.resize(21); });
    MESSAGE_HANDLER& handler = TEXT_SERVER::msg_handler();
    handler.init(file);
    EXPECT_TRUE(handler.has_error);
    EXPECT_EQ(handler.error_code, MESSAGE_HANDLER::not_actual);
    EXPECT_TRUE(handler.text[20]);
    EXPECT_FALSE(handler.text[21]);
    EXPECT_EQ(warning_for(file), " Warning : Message file '" + file + "' is not actual.");
}

TEST_F(MessageFile, ALongFileIsNotActualEither) {
    // One line more than there are numbers makes the file not actual, yet the texts of the known
    // numbers are still loaded.
    std::string file = variant([](std::vector<std::string>& lines) { lines.push_back("{XTRA} \"more\""); });
    EXPECT_EQ(warning_for(file), " Warning : Message file '" + file + "' is not actual.");
    EXPECT_TRUE(TEXT_SERVER::msg_handler().text[21]);
}

TEST_F(MessageFile, AMissingFileCannotBeOpened) {
    std::string file = dir.File("none.hvm");
    EXPECT_EQ(warning_for(file), " Warning : Cannot open message file '" + file + "'.");
    EXPECT_EQ(TEXT_SERVER::msg_handler().error_code, MESSAGE_HANDLER::cannot_open);
    // Without texts a message prints as its parameters only.
    EXPECT_EQ(ERROR(3, {"a.e"}).out(), "Error TOOL4 :  a.e");
}

TEST_F(MessageFile, AMalformedLineGetsNoTextAndTheOthersAreRead) {
    // Each of lines[2] to lines[5] breaks one rule: the code must be that of the line's number,
    // the text needs its closing quote, the code its braces and the text its quotes. lines[6] is
    // well formed: no blank is needed after the brace, %" is a quote inside the text, and what
    // follows the closing quote is ignored.
    std::string file = variant([](std::vector<std::string>& lines) {
        lines[2] = "{TOOL5} \"code name of another number\"";
        lines[3] = "{TOOL5} \"no closing quote";
        lines[4] = "TOOL2 \"no braces\"";
        lines[5] = "{TOOL1} no quotes";
        lines[6] = "{inf01}\"%\"quoted%\" and 100%%\" trailing";
    });
    MESSAGE_HANDLER& handler = TEXT_SERVER::msg_handler();
    handler.init(file);
    EXPECT_TRUE(handler.has_error);
    // Numbers 3 to 6 are the lines with index 2 to 5 that were spoilt above.
    for (int n = 3; n <= 6; ++n)
        EXPECT_FALSE(handler.text[n - 1]) << n;
    EXPECT_TRUE(handler.text[1] && handler.text[21]);
    // Loading already turns %" into a quote but leaves %% alone; printing then makes it a single
    // %, as the next check shows.
    EXPECT_EQ(*handler.text[6], "\"quoted\" and 100%%");
    EXPECT_EQ(INFORMATION(7, {}).out(), "\"quoted\" and 100%");
    EXPECT_EQ(warning_for(file), " Warning : Message file '" + file + "' is not actual.");
}

// The output member redirects printing while the fixture is built, before SetUp loads the list, so
// text() would also show anything printed by the loading.
class MessageList : public ::testing::Test {
protected:
    void SetUp() override { list.make(MESSAGE_SERVER::message_file()); }

    STANDARD_MESSAGES list;
    CapturedOutput output;
};

TEST_F(MessageList, KeepsAndEchoesErrorsAndPrintsInformationAtOnce) {
    list.set_echo(true);
    list.error(3, {"a.e"});
    list.info(13, {});
    // message chooses the kind by the number: 1 is kept and counted as an error, while 16 is
    // printed as information and not kept.
    list.message(1, {"b.e"});
    list.message(16, {});
    EXPECT_EQ(list.messages_count(), 2);
    EXPECT_EQ(list.errors_count, 2);
    // An echoed error is preceded by a line break, information is not.
    EXPECT_EQ(output.text(), "\nError TOOL4 : Cannot open file 'a.e'.\nNo files found.\n"
                             "\nError TOOL3 : Cannot close file 'b.e'.\ndeleted.\n");
}

TEST_F(MessageList, DisplaysTheKeptMessagesBetweenHeadAndTail) {
    list.error(3, {"a.e"});
    // Number 0 has no text, so the message prints as its parameter after a blank. It is kept, but
    // does not count as an error.
    list.add(std::make_unique<MESSAGE>(0, MESSAGE_PARAMS{"note"}));
    EXPECT_EQ(output.text(), "");
    list.display(std::string("head"), std::string());
    // The empty tail still prints its line end, which gives the last blank line.
    EXPECT_EQ(output.text(), "head\nError TOOL4 : Cannot open file 'a.e'.\n note\n\n");
    EXPECT_EQ(list.errors_count, 1);
}

TEST_F(MessageList, AFatalErrorStopsTheRun) {
    // add throws before it keeps the message, so the list stays empty.
    EXPECT_THROW(list.add(std::make_unique<FATAL_ERROR>(3, MESSAGE_PARAMS{"a.e"})), FAILURE);
    EXPECT_EQ(list.messages_count(), 0);
}

// A line holds at most 74 characters for the width 75, and the blank where it breaks opens the
// next line. In the third case the blank after y has index 74 and is the last that fits. Text
// without a blank is cut after 74 characters, and a blank at the very start is no place to break,
// so " " and 73 letters stay together.
TEST(StandardMessages, WrapsLongLinesAtTheirLastBlank) {
    std::string a70(70, 'a'), b80(80, 'b');
    struct CASE {
        std::string text, wrapped;
    } cases[] = {
        {"short\nlines", "short\nlines"},
        {a70 + " bbbbbbbbbb", a70 + "\n bbbbbbbbbb"},
        {"x " + a70 + " y " + a70, "x " + a70 + " y\n " + a70},
        {b80, b80.substr(0, 74) + "\n" + b80.substr(74)},
        {" " + b80, " " + b80.substr(0, 73) + "\n" + b80.substr(73)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(STANDARD_MESSAGES::prepare_message(c.text, 0, 75), c.wrapped);
    }
}

TEST(ProjectOutput, WritesLineBreaksToItsFileAsPairs) {
    zvtest::ScratchFolder dir;
    PROJECT_OUTPUT out;
    out.make(dir.File("out.txt"), 'f');
    // A lone line feed and a lone carriage return both become a CR LF pair in the file; a null
    // string is written as "Void".
    out.put(std::string("a\nb\rc"));
    out.putln(std::nullopt);
    out.close();
    EXPECT_EQ(read_file(dir.File("out.txt")), "a\r\nb\r\ncVoid\r\n");
    // Closing the file turns the output back to the screen.
    EXPECT_EQ(out.target, 's');
}

TEST(ProjectOutput, NowhereMeansNothingAtAll) {
    zvtest::ScratchFolder dir;
    // This must be the shared output, because the message list prints there and not to an object
    // of the test's own.
    PROJECT_OUTPUT& out = OUTPUT_SERVER::po();
    out.make(dir.File("out.txt"), 'f');
    out.make(std::nullopt, 'n');
    STANDARD_MESSAGES list;
    list.set_echo(true);
    list.error(3, {"a.e"});
    list.info(13, {});
    out.putln(std::string("usage"));
    out.make(dir.File("out.txt"), 'f'); // the same file again: still open, nothing written to it
    // Returns the shared output to the screen for the tests that follow.
    out.close();
    EXPECT_EQ(read_file(dir.File("out.txt")), "");
}

TEST(ProjectOutput, AFileThatCannotBeMadeLeavesTheOutputOnTheScreen) {
    zvtest::ScratchFolder dir;
    PROJECT_OUTPUT out;
    // The parent folders do not exist, so the file cannot be created; make must not throw, but
    // fall back to the screen.
    out.make(dir.Path() + "\\no\\such\\folder.txt", 'b');
    EXPECT_EQ(out.target, 's');
    EXPECT_FALSE(out.was_file_used);
}
