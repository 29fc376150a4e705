// The text resource format: what the writer puts on each line, the golden files, the round trips
// between the two formats, files written by older writers, and broken files.
#include "GoldenFile.h"
#include "TextFixtures.h"

#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/system/FileSystem.h"
#include "zvfileio/text/CWriterTextFormFile.h"
#include "zvfileio/text/TextResourceFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace texttest {
namespace {

using zvtest::FileText;
using zvtest::ScratchFolder;

// Drives saving, reading and appending of text resource files by building forms in memory, writing
// them into a scratch folder and comparing bytes, single lines or the forms read back. The helpers
// below turn a handle into file contents and a file into a handle, so most tests are short chains
// of them. Whole handles are compared through their binary form. Failed reads and appends surface
// as thrown mexception pointers that the catcher must delete, while a save that cannot create its
// file throws an unsigned. The pair of empty paths here stands for running without name files,
// where headers fall back to numbers.
const name_file_paths kNoNameFiles{"", ""};

// Binary mode keeps line ends exactly as the test spells them; text mode on Windows would turn
// "\n" into "\r\n", and the files with bare "\n" would no longer test that form. The temporary
// stream closes at the end of the statement, so the file is complete when the caller opens it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Returns what reached the disk, not what the writer holds in memory. The save also changes the
// handle: it becomes a text handle whose file_name is this path.
std::string SavedText(zvbase& base, const std::string& path, const name_file_paths& names) {
    save_text_file(base, path.c_str(), names);
    return FileText(path);
}

// A new handle read from a text file, or null when the read fails.
std::unique_ptr<zvbase> ReadText(const std::string& path, const name_file_paths& names) {
    // The reader fills an existing handle, so one is made first; the project name and custom data
    // it starts with are replaced by those in the file.
    auto base = NewBase();
    try {
        read_text_file(*base, path.c_str(), names);
    } catch (mexception* e) {
        // The exception is thrown by pointer, so whoever catches it owns it. Other exception types
        // are not caught here and fail the calling test.
        delete e;
        return nullptr;
    }
    return base;
}

// Two handles count as equal in these tests when the bytes returned here are equal. Like the text
// save, save_as marks the handle with the format just written, here by clearing is_text.
std::string SavedBinary(zvbase& base, const std::string& path) {
    base.save_as(path.c_str());
    return FileText(path);
}

// Finds the first occurrence of part, backs up to the preceding '\n' and stops at the next '\r',
// so it expects "\r\n" line ends. With "   Left = 5\r\n" and the part "Left =" it gives "Left =
// 5". On a last line without '\r' the length computed from npos is cut to the end of the text.
std::string LineHolding(const std::string& text, const std::string& part) {
    std::size_t at = text.find(part);
    if (at == std::string::npos)
        return "<none>";
    std::size_t start = text.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    std::size_t stop = text.find('\r', at);
    std::string line = text.substr(start, stop - start);
    // Drops the indentation, so expected lines need not know how deep an item is nested. The part
    // must hold a character other than a space, or substr would throw on an all-blank line.
    return line.substr(line.find_first_not_of(' '));
}

// GoogleTest builds a new fixture object for each test, so tests do not share name files or a
// folder object and can reuse file names such as "first.zvt".
class TextFormFileTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    // Must stay below folder: members are initialised in the order of declaration, and this
    // initialiser writes into the folder.
    name_file_paths names = WriteNameFiles(folder);
};

TEST_F(TextFormFileTest, GoldenFilesOfAWidgetFormAndAnActionProgram) {
    // The rows hold factories, not handles, so a form is built only when its row runs. The golden
    // name also serves as the name of the file saved in the scratch folder.
    struct Case {
        const char* golden;
        std::function<std::unique_ptr<zvbase>()> make;
    } cases[] = {{"widget_form.zvt", WidgetForm}, {"action_program.zvt", ActionProgram}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        auto base = c.make();
        EXPECT_TRUE(zvtest::MatchesGolden(c.golden, SavedText(*base, folder.File(c.golden), names)));
    }
}

// Each row puts one item into a form and looks at its line and at what a reader makes of it.
TEST_F(TextFormFileTest, ItemHeadersNameTheSignOrFallBackToNumbers) {
    struct Case {
        const char* what;
        int container_sign;
        int tag;
        int sign;
        bool with_names;
        const char* line;
    } cases[] = {
        {"typed name", 0, tag_integer, Left, true, "Left = 5"},
        {"name of type 0", 0, tag_integer, Value, true, "<integer> Value = 5"},
        {"name typed for another tag", 0, tag_string, Left, true, "<string> Left = \"5\""},
        {"no name for the sign", 0, tag_integer, 4711, true, "Unknown signature (4711; 10) = 5"},
        {"sign 0 is never named", 0, tag_integer, 0, true, "Unknown signature (0; 10) = 5"},
        {"name file missing", 0, tag_integer, Left, false, "Unknown signature (102; 10) = 5"},
        {"name that reads as an end line", 0, tag_integer, EndPoint, true, "<integer> endpoint = 5"},
        {"widget named by the library", Children, tag_sorted, Button, true, "Button"},
        {"widget the library lacks", Children, tag_sorted, 9, true, "Unknown widget (9; 2)"},
        {"property sign under a widget list", Children, tag_integer, Left, true,
         "Unknown widget (102; 10) = 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto base = NewBase();
        compound_stobject* owner = base->add_form("C", 1, "");
        // A container_sign of 0 leaves the item directly in the form, where property names apply.
        // Children puts it into a widget list, where the header is looked up among the widget
        // names instead; that is why Left turns into "Unknown widget (102; 10)" there.
        if (c.container_sign)
            owner = Container(owner, tag_ordered, c.container_sign);
        stobject* item = create_item(c.tag, c.sign);
        // Setting the value as text lets one row layout serve several tags: an integer becomes 5,
        // a string "5". Containers are not simple items, so the cast gives null and they stay
        // empty.
        if (auto* simple = dynamic_cast<simple_stobject*>(item))
            simple->set_value_text("5");
        owner->add(item);
        const name_file_paths& used = c.with_names ? names : kNoNameFiles;
        std::string path = folder.File("header.zvt");
        std::string text = SavedText(*base, path, used);
        // The first six characters of the expected line are enough to find it, as the form holds a
        // single item: "Left = 5" is sought as "Left =". The comparison then covers the whole
        // line.
        EXPECT_EQ(LineHolding(text, std::string(c.line).substr(0, 6)), c.line);
        auto read = ReadText(path, used);
        ASSERT_TRUE(read);
        compound_stobject* form = as_compound(read->form("C", 1));
        compound_stobject* back = c.container_sign ? as_compound(form->get(c.container_sign)) : form;
        ASSERT_EQ(back->count(), 1);
        EXPECT_EQ(back->item_at(1)->sign(), c.sign);
        // A line such as "Left = 5" carries no tag, so the reader has to take it from the name
        // file's entry "Left 102 10". The other headers state the tag as a type word or a number.
        EXPECT_EQ(back->item_at(1)->tag(), c.tag);
    }
}

TEST_F(TextFormFileTest, RoundTripsBetweenTheFormatsAreIdentities) {
    struct Case {
        const char* fixture;
        std::function<std::unique_ptr<zvbase>()> make;
    } cases[] = {{"widget form", WidgetForm},
                 {"action program", ActionProgram},
                 {"every value", EveryValue},
                 {"several classes", SeveralClasses},
                 {"plain, larger than a read holds", [] { return Enlarged(WidgetForm()); }},
                 {"escaped, larger than a read holds", [] { return Enlarged(EveryValue()); }}};
    for (const Case& c : cases) {
        // The cast gives both list elements one type; &names points to a non-const object and
        // &kNoNameFiles to a const one, and the list's type could not be deduced from the mix.
        for (const name_file_paths* used : {static_cast<const name_file_paths*>(&names), &kNoNameFiles}) {
            SCOPED_TRACE(std::string(c.fixture) + (used == &names ? ", named" : ", numbered"));
            auto fixture = c.make();
            // Both reference files come from one handle, so they describe the same content, and
            // the chains below must return to one or the other byte for byte.
            std::string binary = SavedBinary(*fixture, folder.File("first.zvf"));
            std::string text = SavedText(*fixture, folder.File("first.zvt"), *used);

            // binary -> text -> binary
            std::unique_ptr<zvbase> opened(zvbase::open(folder.File("first.zvf").c_str()));
            ASSERT_TRUE(opened);
            // Only the file matters here; the returned text is not needed.
            SavedText(*opened, folder.File("via.zvt"), *used);
            auto from_text = ReadText(folder.File("via.zvt"), *used);
            ASSERT_TRUE(from_text);
            EXPECT_EQ(SavedBinary(*from_text, folder.File("back.zvf")), binary);

            // text -> binary -> text
            auto read = ReadText(folder.File("first.zvt"), *used);
            ASSERT_TRUE(read);
            SavedBinary(*read, folder.File("via.zvf"));
            std::unique_ptr<zvbase> reopened(zvbase::open(folder.File("via.zvf").c_str()));
            ASSERT_TRUE(reopened);
            EXPECT_EQ(SavedText(*reopened, folder.File("back.zvt"), *used), text);

            // open, then save with no edit
            auto again = ReadText(folder.File("first.zvt"), *used);
            ASSERT_TRUE(again);
            EXPECT_EQ(SavedText(*again, folder.File("again.zvt"), *used), text);
            // The opened handle was saved as text further up, so this also shows that a text save
            // leaves its content unchanged.
            EXPECT_EQ(SavedBinary(*opened, folder.File("again.zvf")), binary);
        }
    }
}

TEST_F(TextFormFileTest, OpeningRecognisesATextFileAndSavingMakesTheHandleAText) {
    auto base = SeveralClasses();
    std::string path = folder.File("open.zvt");
    // No name files are passed, so the save works with the parameter's default.
    save_text_file(*base, path.c_str());
    EXPECT_EQ(base->is_text, 1);
    EXPECT_EQ(base->file_name, path);
    // The caller owns the handle that open returns, and null means the file did not open.
    std::unique_ptr<zvbase> opened(zvbase::open(path.c_str()));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->is_text, 1);
    EXPECT_EQ(opened->classes.count(), 3);
    EXPECT_EQ(opened->custom_data, 0x12345);
    // The shift is done in unsigned arithmetic, since 0xEFFE0000 does not fit into an int; after
    // the cast the value is -268566498.
    EXPECT_EQ(opened->version, static_cast<int>((0xEFFEu << 16) + 30));
    EXPECT_EQ(opened->project_name, "C:\\Projects\\Sample");
    // The same handle can change format at any save: save_as writes the binary form and clears
    // is_text again.
    opened->save_as(folder.File("open.zvf").c_str());
    EXPECT_EQ(opened->is_text, 0);
}

TEST_F(TextFormFileTest, PlainTextsKeepVersionOneAndBackslashesAsTheyStand) {
    auto plain = WidgetForm();
    std::string text = SavedText(*plain, folder.File("plain.zvt"), names);
    EXPECT_EQ(LineHolding(text, "Text Form Version"), "Text Form Version = 1");
    // The file holds single backslashes here, the doubled ones being C++ spelling. A backslash
    // alone therefore does not call for version 2.
    EXPECT_EQ(LineHolding(text, "Project name"), "Project name = \"C:\\Projects\\Sample\"");

    auto escaped = EveryValue();
    text = SavedText(*escaped, folder.File("escaped.zvt"), names);
    EXPECT_EQ(LineHolding(text, "Text Form Version"), "Text Form Version = 2");
    // In version 2 a backslash starts an escape, so a literal one is doubled. Sign 3 has no
    // property name, hence the numbered header with the string tag 11.
    EXPECT_EQ(LineHolding(text, "(3; 11)"),
              "Unknown signature (3; 11) = \"C:\\\\Program Files\\\\Zorvel\\\\\"");
    EXPECT_EQ(LineHolding(text, "(4; 11)"),
              "Unknown signature (4; 11) = \"line one\\r\\nline \\\"two\\\"\\n\\x09tab\"");
    // A null string has no "=" part at all, which keeps it distinct from an empty string after a
    // round trip. Sign 1 is in the widget names only, so as a property it stays unnamed.
    EXPECT_EQ(LineHolding(text, "(1; 11)"), "Unknown signature (1; 11)");
    EXPECT_EQ(LineHolding(text, "Alias"), "Alias = \"say \\\"hi\\\"\\r\\nback\\\\slash\"");
}

// A save gives the file its text a piece at a time; a value that needs the escaped version is
// found only once the plain text has gone out, which is then written again from the start.
TEST_F(TextFormFileTest, ALargeSaveWrittenInPiecesIsTheTextMadeInMemory) {
    for (bool escapes : {false, true}) {
        SCOPED_TRACE(escapes);
        auto base = escapes ? EveryValue() : WidgetForm();
        // In name order A_LARGE comes before B_VALUES, the class whose values need escapes, so the
        // large plain part stands ahead of the first escape. A class name that sorts later would
        // lose that.
        compound_stobject* large = base->add_form("A_LARGE", 1, "large");
        std::string value(700, 'x');
        // 3000 values of 700 bytes make 2,100,000 bytes, just over the 2,097,152 that the
        // assertion below asks for; headers and line ends add a little more.
        for (int sign = 1; sign <= 3000; ++sign)
            Str(large, sign, value.c_str());
        std::string path = folder.File("large.zvt");
        // write returns the text as one string, made from the same handle and name files before
        // the piecewise save runs.
        std::string expected = CWriterTextFormFile(names).write(*base, full_path(path.c_str()));
        ASSERT_GT(expected.size(), 2u << 20);
        EXPECT_EQ(SavedText(*base, path, names), expected);
    }
}

// Files as earlier writers made them: version 1, backslashes literal, no escapes, no closing
// quote, forms whose signs were not consecutive.
TEST_F(TextFormFileTest, ReadsFilesOfThePlainVersionAsTheyWereWritten) {
    std::string path = folder.File("old.zvt");
    // The lines end in a bare "\n" and the last one has no line end, so the reader must accept
    // both.
    WriteText(path, "\"Zorvel text resource file\"\n"
                    "Text Form Version = 1\n"
                    "Project type = 2\n"
                    "Project name = \"C:\\old\\nproject\"\n"
                    "Custom data = -7\n"
                    "First Form Id = 10001\n"
                    "Class \"ZED\"\n"
                    "   Form 3\n"
                    "      Alias = \"z\"\n"
                    "   end -- 3\n"
                    "end -- ZED\n"
                    "Class \"ABC\"\n"
                    "   Form 9\n"
                    "      Alias = \"unclosed\n"
                    "      Caption = \"left open\n"
                    "      Color = 0\n"
                    "      Unknown signature (-4; 10) = -12\n"
                    "      Weight = -.25\n"
                    "      Visible = TRUE\n"
                    "      Kind = 'x'\n"
                    "      Position\n"
                    "         Left = 1\n"
                    "      endless\n"
                    "   end\n"
                    "   Form 1\n"
                    "      Alias = \"first\"\n"
                    "   end -- 1\n"
                    "end -- ABC");
    auto base = ReadText(path, names);
    ASSERT_TRUE(base);
    // The file has a backslash followed by the letter n; version 1 must keep the two characters
    // and not turn them into a line break.
    EXPECT_EQ(base->project_name, "C:\\old\\nproject");
    EXPECT_EQ(base->custom_data, -7);
    // Signs follow the order of the file, from the first form id on.
    EXPECT_EQ(base->classes.form_sign("ZED", 3), 10001);
    EXPECT_EQ(base->classes.form_sign("ABC", 9), 10002);
    EXPECT_EQ(base->classes.form_sign("ABC", 1), 10003);
    EXPECT_EQ(base->classes.next_sign, 10004);
    // Without a closing quote the text runs to the end of its line.
    EXPECT_STREQ(base->classes.alias("ABC", 9), "unclosed");
    compound_stobject* form = as_compound(base->form("ABC", 9));
    EXPECT_STREQ(static_cast<string_stobject*>(form->get(Caption))->value(), "left open");
    // Version 2 resource files stored the default colour as 0.
    EXPECT_EQ(static_cast<integer_stobject*>(form->get(Color))->value, 0x40000000);
    // Plain files lose the minus of an unnamed sign, as they always did.
    EXPECT_EQ(static_cast<integer_stobject*>(form->get(4))->value, -12);
    EXPECT_EQ(static_cast<double_stobject*>(form->get(Weight))->value, -0.25);
    EXPECT_EQ(static_cast<boolean_stobject*>(form->get(Visible))->value, 1);
    EXPECT_EQ(static_cast<character_stobject*>(form->get(Kind))->value, 'x');
    // Position is closed by the line "endless", because a line that begins with "end" counts as an
    // end line. This is also why the writer puts a type word before the name endpoint, as in
    // "<integer> endpoint = 5".
    EXPECT_EQ(as_compound(form->get(Position))->count(), 1);
}

TEST_F(TextFormFileTest, FileWithoutFormsKeepsTheNextFormSign) {
    auto empty = NewBase();
    std::string text = SavedText(*empty, folder.File("empty.zvt"), names);
    // With no form whose sign could be given, the line carries the sign that the next new form
    // will get.
    EXPECT_EQ(LineHolding(text, "First Form Id"), "First Form Id = 10001");
    auto read = ReadText(folder.File("empty.zvt"), names);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->add_form("NEW", 1, "")->sign(), 10001);
}

TEST_F(TextFormFileTest, AppendAddsFormsWithNewSignsAndTakesOnlyTheVersionWord) {
    auto source = SeveralClasses();
    std::string path = folder.File("append.zvt");
    save_text_file(*source, path.c_str(), names);

    auto base = WidgetForm();
    // The version and custom data are set to values that differ from the source's, so the checks
    // below can tell what was taken over: the version is replaced, 77 stays.
    base->version = 3;
    base->custom_data = 77;
    zvbase::set_current(base.get());
    append_text_file(*base, path.c_str(), names);
    // This counts classes, not forms: ACCOUNT and the three appended ones.
    EXPECT_EQ(base->classes.count(), 4);
    EXPECT_EQ(base->classes.form_sign("ACCOUNT", 1), 10001);
    EXPECT_EQ(base->classes.form_sign("ALPHA", -3), 10002);
    // The source has three classes of four forms. Numbering goes on after 10001, so ALPHA gets
    // 10002 to 10005, BETA 10006 to 10009 and GAMMA 10010 to 10013.
    EXPECT_EQ(base->classes.form_sign("GAMMA", 40), 10013);
    EXPECT_EQ(base->version, static_cast<int>((0xEFFEu << 16) + 30));
    EXPECT_EQ(base->custom_data, 77);
    EXPECT_EQ(base->project_name, "C:\\Projects\\Sample");
    // The current handle is set from a raw pointer, so it is cleared before base is destroyed at
    // the end of the test.
    zvbase::set_current(nullptr);
}

TEST_F(TextFormFileTest, AppendRegistersAnchorsAndReferencesInTheCurrentFile) {
    auto source = ActionProgram();
    std::string path = folder.File("anchors.zvt");
    save_text_file(*source, path.c_str(), names);
    auto base = NewBase();
    // Anchors and references are registered in the current handle, so the one being appended to
    // has to be made current first.
    zvbase::set_current(base.get());
    append_text_file(*base, path.c_str(), names);
    // The action program has one list anchored as "Refresh" and one that refers to it, which gives
    // one entry on each side.
    EXPECT_EQ(base->anchors.count(), 1);
    EXPECT_EQ(base->references.count(), 1);
    zvbase::set_current(nullptr);
}

// A valid file, and edits that break it; none may open, and appending any of them (but those
// whose break lies in the header lines that appending passes over) must raise mexception code 9
// and leave the handle as it was.
TEST_F(TextFormFileTest, BrokenFilesFailTheOpenAndLeaveAnAppendedHandleAsItWas) {
    const std::string valid = "\"Zorvel text resource file\"\r\n"
                              "Text Form Version = 2\r\n"
                              "Project type = -84017122\r\n"
                              "Project name = \"C:\\\\P\"\r\n"
                              "Custom data = 0\r\n"
                              "First Form Id = 10001\r\n"
                              "Class \"K\"\r\n"
                              "   Form 1\r\n"
                              "      Alias = \"a\"\r\n"
                              "      Caption = \"x\\ny\"\r\n"
                              "      Position\r\n"
                              "         Left = 1\r\n"
                              "      end\r\n"
                              "   end -- 1\r\n"
                              "end -- K";
    // Each row replaces the first occurrence of from in the valid text, so from must be unique or
    // come first. Removing the "end" of Position makes "end -- 1" close Position and "end -- K"
    // close the form, which leaves the class open. 2147483648 is one above the largest int. Rows
    // with append_fails set to false are tried only with the two ways of opening.
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        bool append_fails = true;
    } cases[] = {
        {"unknown type word", "Position", "<table> Position"},
        {"type of name 0 without a type word", "Position", "Value"},
        {"unknown name", "Left = 1", "Right = 1"},
        {"bad escape", "x\\ny", "x\\qy"},
        {"short hexadecimal escape", "x\\ny", "x\\x4"},
        {"zero byte in a text", "x\\ny", "x\\x00y"},
        {"missing closing quote", "\"x\\ny\"", "\"x\\ny"},
        {"container left open", "      end\r\n", ""},
        {"form left open", "   end -- 1\r\n", ""},
        {"class left open", "\r\nend -- K", ""},
        {"missing alias", "      Alias = \"a\"\r\n", ""},
        {"alias without quotes", "Alias = \"a\"", "Alias = a"},
        {"missing first form id", "First Form Id = 10001\r\n", "", false},
        {"missing project type", "Project type = -84017122\r\n", ""},
        {"missing project name", "Project name = \"C:\\\\P\"\r\n", "", false},
        {"missing custom data", "Custom data = 0\r\n", "", false},
        {"missing text form version", "Text Form Version = 2\r\n", ""},
        {"unknown text form version", "Version = 2", "Version = 3"},
        {"number out of range", "Left = 1", "Left = 2147483648"},
        {"unknown tag", "Position", "Unknown signature (101; 3)"},
        {"same sign twice in a sorted container", "      Position\r\n",
         "      Caption = \"z\"\r\n      Position\r\n"},
        {"same form twice", "   end -- 1\r\n",
         "   end -- 1\r\n   Form 1\r\n      Alias = \"b\"\r\n   end\r\n"},
        {"stray end", "end -- K", "end -- K\r\nend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = valid;
        std::size_t at = text.find(c.from);
        // Stops the test if a row no longer matches the valid text; otherwise replace would throw
        // on npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        std::string path = folder.File("broken.zvt");
        WriteText(path, text);
        // open reports a broken file by returning null, where read_text_file raises an exception
        // that ReadText turns into null.
        EXPECT_FALSE(zvbase::open(path.c_str()));
        EXPECT_FALSE(ReadText(path, names));
        if (!c.append_fails)
            continue;

        auto base = WidgetForm();
        // The byte image taken before the append is compared with one taken after it, so a form
        // left behind by a half-finished append would show.
        std::string before = SavedBinary(*base, folder.File("before.zvf"));
        try {
            append_text_file(*base, path.c_str(), names);
            // ADD_FAILURE records the failure and lets the remaining rows run; FAIL would leave
            // the test.
            ADD_FAILURE() << "appended";
        } catch (mexception* e) {
            EXPECT_EQ(e->code, 9);
            delete e;
        }
        EXPECT_EQ(SavedBinary(*base, folder.File("after.zvf")), before);
    }
    // The unedited text has to read, which shows that the rows above fail because of their edits.
    std::string path = folder.File("valid.zvt");
    WriteText(path, valid);
    EXPECT_TRUE(ReadText(path, names));
}

// A hand-edited file may give a sorted container's children in any order; the reader takes them
// in sign order, and a sign given twice is reported at the line of the second one.
TEST_F(TextFormFileTest, SortedChildrenComeInAnyOrderButEachSignOnce) {
    const std::string head = "\"Zorvel text resource file\"\r\nText Form Version = 2\r\n"
                             "Project type = -84017122\r\nProject name = \"C:\\\\P\"\r\n"
                             "Custom data = 0\r\nFirst Form Id = 10001\r\nClass \"K\"\r\n"
                             "   Form 1\r\n      Alias = \"a\"\r\n";
    const std::string tail = "   end -- 1\r\nend -- K";
    const std::string caption = "      Caption = \"x\"\r\n";
    const std::string position = "      Position\r\n         Left = 1\r\n      end\r\n";
    std::string path = folder.File("ordered.zvt");
    // Caption has sign 100 and Position 101, so caption first is the ascending order.
    WriteText(path, head + caption + position + tail);
    auto ascending = ReadText(path, names);
    WriteText(path, head + position + caption + tail);
    auto descending = ReadText(path, names);
    ASSERT_TRUE(ascending && descending);
    EXPECT_EQ(SavedBinary(*descending, folder.File("descending.zvf")),
              SavedBinary(*ascending, folder.File("ascending.zvf")));

    WriteText(path, head + caption + position + caption + tail);
    // The read is done by hand because ReadText deletes the exception, and its value is checked
    // below.
    auto base = NewBase();
    try {
        read_text_file(*base, path.c_str(), names);
        ADD_FAILURE() << "read";
    } catch (mexception* e) {
        EXPECT_EQ(e->value, 14) << "the line of the second caption";
        delete e;
    }
}

TEST_F(TextFormFileTest, NestingDeeperThanTheStoreReadsIsRefused) {
    std::string text = "\"Zorvel text resource file\"\nText Form Version = 1\nProject type = 30\n"
                       "Project name = \"P\"\nCustom data = 0\nFirst Form Id = 1\nClass \"K\"\nForm 1\n"
                       "Alias = \"a\"\n";
    // Each level is an only child and is closed again below, with two more "end" lines for the
    // form and the class. The file is thus well formed and depth is the sole reason to refuse it;
    // the 40 nested levels of EveryValue must still pass.
    for (int level = 0; level < 1200; ++level)
        text += "Unknown signature (1; 1)\n";
    for (int level = 0; level < 1200; ++level)
        text += "end\n";
    text += "end\nend";
    WriteText(folder.File("deep.zvt"), text);
    EXPECT_FALSE(ReadText(folder.File("deep.zvt"), names));
}

// Cut anywhere, a file opens as nothing, except where the cut leaves a file that is whole in
// itself: after the first form id (a project without classes) or inside the final end line.
TEST_F(TextFormFileTest, EveryPrefixOfAValidFileOpensAsNullUnlessItIsWhole) {
    auto base = WidgetForm();
    // Numbered headers are used because open is called below without name files.
    std::string text = SavedText(*base, folder.File("whole.zvt"), kNoNameFiles);
    // The cut may fall right after the words "First Form Id", before the number: such a file still
    // counts as whole.
    std::size_t first_id = text.find("First Form Id") + std::strlen("First Form Id");
    std::size_t classes = text.find("\r\nClass");
    // Only the word "end" of the last line is needed; the " -- " and the class name after it may
    // be cut.
    std::size_t last_end = text.rfind("end") + 3;
    std::string path = folder.File("prefix.zvt");
    // Starts with the empty file, which must open as null, and stops one byte short of the full
    // text.
    for (std::size_t length = 0; length < text.size(); ++length) {
        WriteText(path, text.substr(0, length));
        std::unique_ptr<zvbase> opened(zvbase::open(path.c_str()));
        // The + 2 takes in the line break before "Class"; from the first letter of that word on, a
        // class has begun and needs its end line.
        bool whole = (length >= first_id && length <= classes + 2) || length >= last_end;
        if (whole != static_cast<bool>(opened))
            ADD_FAILURE() << "prefix of " << length << " bytes " << (opened ? "opened" : "did not open");
    }
}

TEST_F(TextFormFileTest, SavingWhereNoFileCanBeMadeRaisesTheSystemErrorCode) {
    auto base = WidgetForm();
    std::string path = folder.Path() + "\\no such folder\\form.zvt";
    // A handler for unsigned matches that exact type, so an int or an unsigned long thrown instead
    // would fail this check.
    EXPECT_THROW(save_text_file(*base, path.c_str(), names), unsigned);
    EXPECT_EQ(folder.Files().size(), 2u); // the name files, and no temporary file
}

} // namespace
} // namespace texttest
