// The binary resource file through the store's exports: its layout, round trips, old versions,
// broken files, resources carried by the program and safe saving.
#include "StoreTestSupport.h"

#include "MessageBoxHook.h"
#include "ResourceFileBuilder.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>

using namespace storetest;
using zvtest::ReadBytes;
using zvtest::ResourceFileBuilder;
using zvtest::ScratchFolder;
using zvtest::WriteBytes;

namespace {

// Writes the binary layout field by field, as the file format lays it out.
class Layout {
public:
    // Four bytes as they lie in memory, so the low byte comes first on Windows.
    Layout& Int(int value) { return Raw(&value, 4); }
    Layout& Byte(int value) {
        bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    // The length goes first, without a terminator after the text. A null text is the length -1
    // with no bytes, which keeps it apart from an empty text of length 0.
    Layout& Text(const char* text) {
        if (!text)
            return Int(-1);
        Int(static_cast<int>(std::strlen(text)));
        return Raw(text, std::strlen(text));
    }
    Layout& Item(int tag, int sign) { return Byte(tag).Int(sign); }
    // Header, version word, project path and custom data word as resource version v has them.
    Layout& Head(int version_word, const char* project, int custom) {
        Text("Zorvel resource file\n").Int(version_word);
        // The low half of the version word decides which fields follow. Version 0 has neither path
        // nor custom word, version 1 has the path alone, and from version 2 on both are present.
        int v = version_word & 0xFFFF;
        if (v != 0)
            Text(project);
        if (v > 1)
            Int(custom);
        return *this;
    }
    Layout& Raw(const void* data, std::size_t size) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + size);
        return *this;
    }
    std::vector<unsigned char> bytes;
};

// The project type goes in the high 16 bits and the resource version in the low 16. The shift is
// done unsigned so that a large type cannot overflow an int.
int Word(int type, int version) {
    return static_cast<int>((static_cast<unsigned>(type) << 16) + version);
}

// The tree below an item as one text: tags, signs, values and nesting.
std::string TreeText(stobject* item) {
    std::string text = std::to_string(zvf_get_item_tag(item)) + ":" + std::to_string(zvf_get_item_sign(item));
    // Tags above Sorted are handled as simple items, which have a value and no children. Quotes
    // around the value keep an empty text, '', apart from null.
    if (zvf_get_item_tag(item) > Sorted) {
        const char* value = zvf_get_simple_item_value(item);
        return text + "=" + (value ? "'" + std::string(value) + "'" : "null");
    }
    text += "{";
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        text += TreeText(zvf_item_by_position(item, pos)) + " ";
    return text + "}";
}

// The classes and their forms in table order, each form as id/sign/alias: a class A with form 1,
// sign 10001 and alias a gives "A(1/10001/a )". Two files can then be compared with one string
// check.
std::string TableText(zvbase* base) {
    std::string text;
    for (int pos = zvf_get_first_class(base); pos; pos = zvf_get_next_class(base, pos)) {
        class_forms* entry = zvf_class_item(base, pos);
        text += std::string(zvf_class_item_name(entry)) + "(";
        for (int f = zvf_get_first_class_form(entry); f; f = zvf_get_next_class_form(entry, f)) {
            IdSign* form = zvf_class_form_item(entry, f);
            text += std::to_string(zvf_class_form_item_id(form)) + "/" +
                    std::to_string(zvf_class_form_item_sign(form)) + "/" + zvf_class_form_item_alias(form) +
                    " ";
        }
        text += ")";
    }
    return text;
}

// Closes the file at the end of the scope, also when an ASSERT leaves the test early. A test that
// closes the file itself must set base to null, or it would be closed twice.
struct Opened {
    explicit Opened(const std::string& path) : base(zvf_open_base(path.c_str())) {}
    ~Opened() {
        if (base)
            zvf_close_base(base);
    }
    zvbase* base;
};

// A file of two classes whose forms hold every tag, nested containers, an anchor and a
// reference to it.
void FillSample(ResourceFileBuilder& file) {
    stobject* order = file.Form("ORDER", 2, "Order");
    stobject* window = file.Add(file.Add(order, Sorted, 44), Sorted, 45);
    file.Add(window, Integer, 207, "-12");
    file.Add(window, Integer, kColor, "0");
    file.Add(window, Str, 211, "Order \"1\"");
    file.Add(window, Str, 212, "");
    // No value at all, next to the empty text of sign 212 above: the round trip has to keep the
    // two apart.
    file.Add(window, Str, 213);
    file.Add(window, Boolean, 214, "false");
    file.Add(window, Character, 215, "k");
    file.Add(window, Double, 216, "-0.125");
    stobject* actions = file.AnchoredList(order, 60, "Check");
    file.Add(file.Add(actions, Ordered, 1), Sorted, 2);
    stobject* children = file.Add(file.Form("CUSTOMER", 1, "Customer"), Ordered, 51);
    file.Add(file.Add(children, Ordered, 7), Str, kReference, "Check");
    file.Form("CUSTOMER", 4, "");
}

} // namespace

TEST(BinaryFormat, SavedBytesFollowTheLayout) {
    ScratchFolder folder;
    std::string path = folder.File("small.zvf");
    ResourceFileBuilder file("C:\\P", kEiffel);
    // These flag bits come back as the custom data word 5 in the expected header below.
    zvf_set_custom_flag(file.Base(), 5, 1);
    stobject* form = file.Form("A", 1, "a");
    file.Add(form, Integer, 3, "7");
    file.Add(form, Str, 4, "s");
    file.SaveAs(path);

    Layout expected;
    // After the header come 10002, the sign that the next new form would get, and the number of
    // classes. The one form here already has sign 10001.
    expected.Head(Word(kEiffel, 30), "C:\\P", 5).Int(10002).Int(1);
    // A class is written as its number of forms, its name, and then id, sign and alias for each
    // form.
    expected.Int(1).Text("A").Int(1).Int(10001).Text("a");
    // The tree follows the class table: the root's number of children, then each child with its
    // tag and sign. A container adds its own child count, here 2, and a simple item its value.
    expected.Int(1).Item(Sorted, 10001).Int(2);
    expected.Item(Integer, 3).Int(7);
    expected.Item(Str, 4).Text("s");
    EXPECT_EQ("", FirstDifference(expected.bytes, ReadBytes(path)));
    // The file on disk holds version 30, but the version word in memory belongs to what was read,
    // and this file was created and not read, so it stays 0.
    EXPECT_EQ(0, zvf_get_resource_version(file.Base())) << "saving leaves the version word read";
}

TEST(BinaryFormat, EverythingSavedReadsBack) {
    for (int type : {kEiffel, kJava}) {
        SCOPED_TRACE(type);
        ScratchFolder folder;
        std::string path = folder.File("sample.zvf");
        ResourceFileBuilder file((folder.Path() + "\\project").c_str(), type);
        FillSample(file);
        zvf_set_custom_flag(file.Base(), 0x30, 1);
        file.SaveAs(path);
        EXPECT_EQ(0, zvf_is_text_base(file.Base()));

        Opened back(path);
        ASSERT_NE(nullptr, back.base);
        // The call hands back the file that was current before, so this shows that opening made
        // the new file current. The anchor search below takes no file argument and depends on
        // that.
        EXPECT_EQ(back.base, zvf_set_current_base(back.base));
        EXPECT_EQ(type, zvf_get_project_type(back.base));
        EXPECT_EQ(folder.Path() + "\\project", zvf_get_project_name(back.base));
        EXPECT_EQ(Word(type, 30), zvf_get_resource_version(back.base));
        EXPECT_EQ(1, zvf_has_prefixes(back.base));
        // 0x30 was set, so the bit 0x10 must answer 1 and the bit 0x1, which was not set, 0.
        EXPECT_EQ(1, zvf_get_custom_flag(back.base, 0x10));
        EXPECT_EQ(0, zvf_get_custom_flag(back.base, 0x1));
        EXPECT_EQ(TableText(file.Base()), TableText(back.base));
        EXPECT_EQ(TreeText(zvf_get_form_root(file.Base())), TreeText(zvf_get_form_root(back.base)));
        stobject* anchor = zvf_find_anchor_by_name("Check");
        ASSERT_NE(nullptr, anchor) << "anchors read are registered";
        // Two steps up from the anchor: its parent is the action list, and the parent of that is
        // form 2 of ORDER.
        EXPECT_EQ(zvf_get_form(back.base, "ORDER", 2), zvf_get_parent_prop(zvf_get_parent_prop(anchor)));
        zvf_close_base(back.base);
        // Tells the destructor of Opened that the file is already closed. The search after it must
        // find nothing, as closing a file takes its anchors out of the register.
        back.base = nullptr;
        EXPECT_EQ(nullptr, zvf_find_anchor_by_name("Check"));
    }
}

TEST(BinaryFormat, SaveWritesToTheFileNameOpenedFrom) {
    ScratchFolder folder;
    std::string path = folder.File("again.zvf");
    ResourceFileBuilder file;
    file.Form("A", 1, "a");
    file.SaveAs(path);
    Opened back(path);
    ASSERT_NE(nullptr, back.base);
    zvf_add_form(back.base, "B", 1, "b");
    // No path is given, so the file has to remember the name it was opened from.
    zvf_save_base(back.base);
    Opened again(path);
    ASSERT_NE(nullptr, again.base);
    // The form added after reading gets sign 10002, the number stored in the header, and so does
    // not collide with the sign 10001 of the form that was read.
    EXPECT_EQ("A(1/10001/a )B(1/10002/b )", TableText(again.base));
}

// Longer than the reader holds in memory at once, too.
TEST(BinaryFormat, LongTextsReadBack) {
    ScratchFolder folder;
    std::string path = folder.File("long.zvf");
    // The same 600000 characters serve as project path, class name, alias and item value, so each
    // place where a text is read meets a long one.
    std::string text(600000, 'w');
    ResourceFileBuilder file(text.c_str());
    file.Add(file.Form(text.c_str(), 1, text.c_str()), Str, 1, text.c_str());
    file.SaveAs(path);
    Opened back(path);
    ASSERT_NE(nullptr, back.base);
    EXPECT_EQ(text, zvf_get_project_name(back.base));
    EXPECT_EQ(text, zvf_get_form_alias(back.base, text.c_str(), 1));
    EXPECT_EQ(text, zvf_get_prop_str(zvf_get_prop(zvf_get_form(back.base, text.c_str(), 1), 1)));
    std::vector<unsigned char> bytes = ReadBytes(path);
    // The item value is the last thing in the file. Without the final byte its length still says
    // 600000 while 599999 characters follow, and the open must fail.
    bytes.pop_back();
    WriteBytes(folder.File("cut.zvf"), bytes);
    zvtest::MessageBoxHook boxes;
    Opened cut(folder.File("cut.zvf"));
    EXPECT_EQ(nullptr, cut.base) << "a text cut short far past the first bytes read";
}

TEST(BinaryFormat, OldResourceVersionsReadAsTheyWereWritten) {
    // What each old version must read as. Version 0 stores no project path, so "C:\\ZV" has to
    // come from the reader, and versions 0 and 1 store no custom word, which then reads as 0. The
    // type half of the word is ignored in versions 2 and 3: kJava there still gives kEiffel. Of
    // the versions listed, 6 is the first with prefixes.
    struct {
        int version_word;
        const char* name;
        int type;
        int custom;
        int has_prefixes;
        int colour_zero;
    } cases[] = {
        {Word(0, 0), "C:\\ZV", kEiffel, 0, 0, 0x40000000},
        {Word(0, 1), "C:\\One", kEiffel, 0, 0, 0x40000000},
        {Word(kJava, 2), "C:\\Two", kEiffel, 9, 0, 0x40000000},
        {Word(kJava, 3), "C:\\Three", kEiffel, 9, 0, 0},
        {Word(kEiffel, 5), "C:\\Five", kEiffel, 9, 0, 0},
        {Word(kEiffel, 6), "C:\\Six", kEiffel, 9, 1, 0},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout file;
        // The custom word 9 is offered for all cases, but Head writes it from version 2 on.
        file.Head(c.version_word, c.name, 9).Int(10002).Int(1);
        file.Int(1).Text("A").Int(1).Int(10001).Text("a");
        // Two integers of value 0, one under the colour sign and one under 77, so that a
        // conversion of colours can be told from one of all integers.
        file.Int(1).Item(Sorted, 10001).Int(2).Item(Integer, kColor).Int(0).Item(Integer, 77).Int(0);
        std::string path = folder.File("old.zvf");
        WriteBytes(path, file.bytes);
        Opened back(path);
        ASSERT_NE(nullptr, back.base);
        EXPECT_STREQ(c.name, zvf_get_project_name(back.base));
        EXPECT_EQ(c.type, zvf_get_project_type(back.base));
        // The mask -1 asks for all bits at once. A nonzero answer is turned into 9 so that it can
        // be compared with the table.
        EXPECT_EQ(c.custom, zvf_get_custom_flag(back.base, -1) ? 9 : 0);
        EXPECT_EQ(c.has_prefixes, zvf_has_prefixes(back.base));
        EXPECT_EQ(c.version_word, zvf_get_resource_version(back.base));
        stobject* form = zvf_get_form(back.base, "A", 1);
        // Up to version 2 a stored colour of 0 reads as 0x40000000; from version 3 on it stays 0.
        // The item 77 below keeps its 0 in all versions.
        EXPECT_EQ(c.colour_zero, zvf_get_prop_int(zvf_get_prop(form, kColor)));
        EXPECT_EQ(0, zvf_get_prop_int(zvf_get_prop(form, 77)));
    }
}

namespace {

// A correct start up to and including the next form sign. What a case appends therefore begins
// with the class count.
Layout ValidStart() {
    Layout file;
    file.Head(Word(kEiffel, 30), "C:\\P", 0).Int(10002);
    return file;
}

// No classes and one child under the root, then depth ordered lists, each announcing one child,
// and an integer inside the innermost. The counts are right throughout, so the depth alone decides
// whether the file opens.
std::vector<unsigned char> Nested(int depth) {
    Layout file = ValidStart();
    file.Int(0).Int(1);
    for (int i = 0; i < depth; ++i)
        file.Item(Ordered, 1).Int(1);
    file.Item(Integer, 1).Int(0);
    return file.bytes;
}

} // namespace

TEST(BinaryFormat, BrokenFilesOpenAsNull) {
    // Each case follows the layout up to one broken value: class count, then form count, name, and
    // id, sign and alias of the forms, then the root's child count and its items. Counts such as
    // 0x7FFFFFFF must be refused because the data behind them is too short, and signs under the
    // sorted root must rise without repeating.
    struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"negative class count", ValidStart().Int(-1).bytes},
        {"class count beyond the data", ValidStart().Int(1000000).bytes},
        {"negative form count", ValidStart().Int(1).Int(-2).Text("A").Int(0).bytes},
        {"null class name", ValidStart().Int(1).Int(0).Text(nullptr).Int(0).bytes},
        {"duplicate class", ValidStart().Int(2).Int(0).Text("A").Int(0).Text("A").Int(0).bytes},
        {"duplicate form id", ValidStart()
                                  .Int(1)
                                  .Int(2)
                                  .Text("A")
                                  .Int(1)
                                  .Int(10001)
                                  .Text("a")
                                  .Int(1)
                                  .Int(10002)
                                  .Text("b")
                                  .Int(0)
                                  .bytes},
        {"null alias", ValidStart().Int(1).Int(1).Text("A").Int(1).Int(10001).Text(nullptr).Int(0).bytes},
        {"text length beyond the data", ValidStart().Int(1).Int(0).Int(0x7FFFFFF0).Raw("ab", 2).bytes},
        {"unknown tag", ValidStart().Int(0).Int(1).Item(20, 10001).Int(0).bytes},
        {"negative child count", ValidStart().Int(0).Int(1).Item(Sorted, 10001).Int(-1).bytes},
        {"child count beyond the data", ValidStart().Int(0).Int(0x7FFFFFFF).Item(Integer, 1).Int(0).bytes},
        {"duplicate sign under the root",
         ValidStart().Int(0).Int(2).Item(Integer, 5).Int(0).Item(Integer, 5).Int(0).bytes},
        {"signs out of order under the root",
         ValidStart().Int(0).Int(2).Item(Integer, 6).Int(0).Item(Integer, 5).Int(0).bytes},
        {"nesting deeper than any form", Nested(1001)},
    };
    ScratchFolder folder;
    zvtest::MessageBoxHook boxes;
    // A file of its own is made current first, so that a failed open which changed or cleared the
    // current file would show.
    zvbase* current = zvf_new_base("C:\\Current", kEiffel);
    zvf_set_current_base(current);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder.File("broken.zvf");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(nullptr, zvf_open_base(path.c_str()));
        EXPECT_EQ(current, zvf_set_current_base(current)) << "a failed open leaves the current file";
    }
    // The null result is the whole report of a broken file; no message box may appear for any of
    // them.
    EXPECT_TRUE(boxes.Boxes().empty());
    // 999 levels still open, while the 1001 levels of the last case above are refused.
    WriteBytes(folder.File("deep.zvf"), Nested(999));
    Opened deep(folder.File("deep.zvf"));
    EXPECT_NE(nullptr, deep.base) << "deep nesting within the limit reads";
    // Opening deep.zvf made it the current file, so the earlier one is put back before it is
    // closed.
    zvf_set_current_base(current);
    zvf_close_base(current);
}

TEST(BinaryFormat, OpenRefusesEveryPrefixOfAValidFile) {
    ScratchFolder folder;
    std::string path = folder.File("whole.zvf");
    {
        // The builder lives in a block of its own, so the sample and its registered anchor are
        // gone before the cut files are opened.
        ResourceFileBuilder file;
        FillSample(file);
        file.SaveAs(path);
    }
    std::vector<unsigned char> whole = ReadBytes(path);
    // Guards the loop below, which would pass without testing anything if the saved file were
    // empty.
    ASSERT_GT(whole.size(), 100u);
    zvtest::MessageBoxHook boxes;
    zvbase* current = zvf_new_base("C:\\Current", kEiffel);
    zvf_set_current_base(current);
    std::string cut = folder.File("cut.zvf");
    // Runs from the empty file to the one that lacks just its last byte. The complete file is
    // opened at the end, as proof that the cuts cause the failures.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        WriteBytes(cut, std::vector<unsigned char>(whole.begin(), whole.begin() + size));
        zvbase* opened = zvf_open_base(cut.c_str());
        EXPECT_EQ(nullptr, opened) << "cut at " << size;
        // A cut file that opens after all is closed here, so that one failure does not disturb the
        // later sizes.
        if (opened)
            zvf_close_base(opened);
    }
    EXPECT_EQ(current, zvf_set_current_base(current));
    // The sample holds the anchor "Check", so the longer cuts fail after that anchor was read. A
    // count above 0 would mean it stayed registered for a tree that no longer exists.
    EXPECT_EQ(0, zvf_get_anchors_count(current)) << "nothing of an abandoned read is registered";
    EXPECT_TRUE(boxes.Boxes().empty());
    zvf_close_base(current);
    Opened full(path);
    EXPECT_NE(nullptr, full.base);
}

TEST(BinaryFormat, MissingFileOpensAsNullAndKeepsTheCurrentFile) {
    ScratchFolder folder;
    zvbase* current = zvf_new_base("C:\\Current", kEiffel);
    zvf_set_current_base(current);
    // A missing file gives null like a broken one, and no system error code reaches the caller.
    EXPECT_EQ(nullptr, zvf_open_base(folder.File("missing.zvf").c_str()));
    EXPECT_EQ(current, zvf_set_current_base(current));
    zvf_close_base(current);
}

TEST(BinaryFormat, ProgramResourceIsOpenedBeforeAFileOfTheSameName) {
    ScratchFolder folder;
    char previous[MAX_PATH];
    ASSERT_NE(0u, GetCurrentDirectoryA(sizeof previous, previous));
    // The name opened below has no folder, so the scratch folder must be the current directory for
    // the decoy file to be a candidate at all.
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    {
        ResourceFileBuilder decoy;
        decoy.Form("DECOY", 1, "From the file");
        decoy.SaveAs("EMBEDDED.ZVF");
    }
    Opened embedded("EMBEDDED.ZVF");
    // Set back before the next ASSERT, which could leave the test and keep the whole process, with
    // the tests after it, in the scratch folder.
    SetCurrentDirectoryA(previous);
    ASSERT_NE(nullptr, embedded.base);
    EXPECT_STREQ("From the program", zvf_get_form_alias(embedded.base, "EMBEDDED", 1));
    // The decoy's class must be absent, which shows that the resource replaced the file and was
    // not merged with it.
    EXPECT_EQ(nullptr, zvf_get_class_forms(embedded.base, "DECOY"));
    EXPECT_STREQ("carried", zvf_get_prop_str(zvf_get_prop(zvf_get_form(embedded.base, "EMBEDDED", 1), 5)));
    EXPECT_STREQ("C:\\Embedded", zvf_get_project_name(embedded.base));
    EXPECT_EQ(0, zvf_is_text_base(embedded.base));
}

// The file the test program carries is what the store writes for this content; with
// ZV_WRITE_GOLDEN=1 the test writes it anew.
TEST(BinaryFormat, CarriedFileIsWhatTheStoreWrites) {
    ScratchFolder folder;
    std::string path = folder.File("embedded.zvf");
    ResourceFileBuilder file("C:\\Embedded");
    file.Add(file.Form("EMBEDDED", 1, "From the program"), Str, 5, "carried");
    file.SaveAs(path);
    const std::string golden = ZV_TEST_DATA "/embedded.zvf";
    // The value has to be exactly "1"; an unset variable gives null and is tested first. After a
    // rewrite the comparison below passes, but the program still carries the old bytes until it is
    // built again.
    const char* rewrite = std::getenv("ZV_WRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1")
        WriteBytes(golden, ReadBytes(path));
    EXPECT_EQ("", FirstDifference(ReadBytes(golden), ReadBytes(path)))
        << "rebuild after ZV_WRITE_GOLDEN=1 to carry the new file";
}

namespace {

// A saved file of one form, and a second form added since, which a save would write.
struct SavedFile {
    explicit SavedFile(const char* name) : path(folder.File(name)) {
        file.Form("OLD", 1, "old");
        file.SaveAs(path);
        old = ReadBytes(path);
        // Added after the bytes were kept, so memory and disk differ: a save that went through
        // against expectation would change the file and be noticed.
        file.Form("NEW", 1, "new");
    }
    // The system error code that save raised, 0 when it raised none.
    template <class SAVE> unsigned Raised(SAVE save) {
        // The store raises system errors as a plain unsigned. An exception of another type is not
        // caught here and fails the test.
        try {
            save(file.Base(), path.c_str());
        } catch (unsigned code) {
            return code;
        }
        return 0;
    }
    // Must stay declared before path, whose initializer calls folder.File(): members are
    // initialized in the order of their declaration.
    ScratchFolder folder;
    std::string path;
    ResourceFileBuilder file;
    std::vector<unsigned char> old;
};

} // namespace

TEST(BinaryFormat, FailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    SavedFile saved("kept.zvf");
    // The file is held open without sharing, as another program holding it would.
    HANDLE held = CreateFileA(saved.path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    unsigned error = saved.Raised([](zvbase* base, const char*) { zvf_save_base(base); });
    // Must come before ReadBytes, since the handle was opened with share mode 0 and blocks other
    // opens of the file while it exists.
    CloseHandle(held);
    EXPECT_NE(0u, error);
    EXPECT_EQ(saved.old, ReadBytes(saved.path));
    // One entry in the folder means that no temporary file of the failed save was left behind.
    EXPECT_EQ(std::vector<std::string>{"kept.zvf"}, saved.folder.Files());
}

// A file the user made read-only is never replaced: every save into it fails with access denied,
// as Windows refuses to replace a read-only file, and the file keeps its bytes and its attribute.
TEST(BinaryFormat, SavesNeverReplaceAReadOnlyFile) {
    // The lambdas capture nothing, so they convert to plain function pointers. Saving under the
    // old name needs no path and ignores it; the other two are given the path of the existing
    // file.
    struct Case {
        const char* name;
        void (*save)(zvbase*, const char*);
    } cases[] = {
        {"save", [](zvbase* base, const char*) { zvf_save_base(base); }},
        {"save as", [](zvbase* base, const char* path) { zvf_saveas_base(base, path); }},
        {"save as text", [](zvbase* base, const char* path) { zvf_saveastext_base(base, path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedFile saved("ro.zvf");
        ASSERT_TRUE(SetFileAttributesA(saved.path.c_str(), FILE_ATTRIBUTE_READONLY));
        // Read back from the system, as the file may have more attributes than the one just set;
        // the check after the save compares them all.
        const DWORD attributes = GetFileAttributesA(saved.path.c_str());
        ASSERT_TRUE(attributes & FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(static_cast<unsigned>(ERROR_ACCESS_DENIED), saved.Raised(c.save));
        EXPECT_EQ(saved.old, ReadBytes(saved.path));
        EXPECT_EQ(attributes, GetFileAttributesA(saved.path.c_str()));
        EXPECT_EQ(std::vector<std::string>{"ro.zvf"}, saved.folder.Files());
    }
}
