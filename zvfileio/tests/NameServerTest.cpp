// The name server: lookups both ways, the text and binary name files, and the constant files.
#include "FuzzFindings.h"
#include "GoldenFile.h"

#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/names/ConstantFiles.h"
#include "zvfileio/names/name_server.h"
#include "zvfileio/names/name_table.h"
#include "zvfileio/streams/CBinFile.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using zvtest::FileText;
using zvtest::ScratchFolder;

std::vector<std::string> NamesInOrder(const name_server& names) {
    // Positions in the server's indexes count from 1, so the loop runs up to and including
    // count().
    std::vector<std::string> list;
    for (int pos = 1; pos <= names.count(); ++pos)
        list.push_back(names.entry_at(pos).name.text());
    return list;
}

std::unique_ptr<name_server> LoadText(const ScratchFolder& folder, const std::string& text) {
    std::string path = folder.File("names.txt");
    // Binary mode passes the line ends to the loader just as the test spells them. Each call
    // overwrites the same names.txt, and the caller owns the server returned.
    std::ofstream(path, std::ios::binary) << text;
    return std::unique_ptr<name_server>(name_server::load_text_file(path.c_str()));
}

TEST(NameServerTest, NamesAndSignsResolveBothWaysUntilRemoved) {
    name_server names;
    // A new name takes next_sign and moves it on: Caption gets 100, Anything 101. The second
    // Caption takes none, which leaves 102.
    names.next_sign = 100;
    EXPECT_EQ(names.add_name("Caption", 11), 100);
    EXPECT_EQ(names.add_name("Anything", 0), 101);
    EXPECT_EQ(names.add_name("Caption", 10), 100) << "a known name keeps its sign";
    EXPECT_EQ(names.next_sign, 102);
    EXPECT_EQ(names.type_of(100), 11) << "and its type";
    EXPECT_EQ(names.type_of(101), 0);
    EXPECT_EQ(names.type_of(555), 0);
    EXPECT_STREQ(names.name_of(101), "Anything");
    EXPECT_EQ(names.name_of(555), nullptr);
    EXPECT_EQ(names.sign_of("Anything"), 101);
    // The table is asked with a pointer and a length, so only the first seven characters of
    // "Captions" count and the text need not end there.
    EXPECT_EQ(name_table(names).named("Captions", 7)->sign, 100);
    EXPECT_EQ(name_table(names).named("Capt", 4), nullptr);
    EXPECT_EQ(NamesInOrder(names), (std::vector<std::string>{"Anything", "Caption"}));

    // Removal goes by sign and has to take the entry out of both the name index and
    // sorted_by_sign, hence the two counts below.
    names.remove(100);
    EXPECT_EQ(names.name_of(100), nullptr);
    EXPECT_EQ(name_table(names).named("Caption", 7), nullptr);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(names.sorted_by_sign.count(), 1);
}

// Enough entries that many share a first probe; names that only begin or extend a known one, or
// differ from it past a zero byte, are not it.
TEST(NameServerTest, TableFindsEveryEntryByItsNameAndItsSign) {
    name_server names;
    // Name number i gets sign i - 300, so the signs run from -300 through zero to 299, and 300 and
    // -301 lie just outside.
    names.next_sign = -300;
    // Each third name ends in a byte above 127, which a comparison or hash using signed chars
    // could treat differently.
    for (int i = 0; i < 600; ++i)
        names.add_name(("Prop" + std::to_string(i) + (i % 3 ? "" : "\xE9")).c_str(), i % 15);
    name_table table(names);
    for (int pos = 1; pos <= names.count(); ++pos) {
        const NameId& entry = names.entry_at(pos);
        std::string name = entry.name.text();
        // Addresses are compared: the table must hand back the server's own entry, not an equal
        // copy.
        EXPECT_EQ(table.named(name.data(), name.size()), &entry) << name;
        const IdName* by_sign = table.of_sign(entry.sign);
        ASSERT_NE(by_sign, nullptr) << entry.sign;
        EXPECT_STREQ(by_sign->name.text(), entry.name.text());
        EXPECT_EQ(by_sign->type, entry.type);
    }
    // The length is given because the text holds a zero byte. Prop12 is stored with \xE9 at its
    // end, seven bytes in all: lengths 3 and 6 fall short of it, 8 and 9 run past it, and 14 takes
    // in the text after the zero. Only length 7 matches, with sign 12 - 300 = -288.
    const std::string extended("Prop12\xE9x\0Prop1", 14);
    for (std::size_t length : {3, 6, 8, 9, 14})
        EXPECT_EQ(table.named(extended.data(), length), nullptr) << length;
    EXPECT_EQ(table.named(extended.data(), 7)->sign, -288);
    EXPECT_EQ(table.named("Prop1", 5)->sign, -299);
    EXPECT_EQ(table.of_sign(300), nullptr);
    EXPECT_EQ(table.of_sign(-301), nullptr);

    // With no entries at all, lookups both by name and by sign must still end and give null.
    name_server empty;
    EXPECT_EQ(name_table(empty).named("Prop1", 5), nullptr);
    EXPECT_EQ(name_table(empty).of_sign(0), nullptr);
}

TEST(NameServerTest, NewNamesSkipSignsInUse) {
    name_server names;
    names.next_sign = 5;
    names.add_name("five", 0);
    // Set back to 5, which "five" already holds, the counter has to step over it, so "six" gets 6.
    names.next_sign = 5;
    EXPECT_EQ(names.add_name("six", 0), 6);
}

TEST(NameServerTest, TextNameFileTakesEachEntryOnceAndPassesOverTheRest) {
    ScratchFolder folder;
    // Two lines load: Caption, despite its leading blanks and tab, and Left. The others fall out
    // as blank, without a type, with a type that is no number, with a name already taken (Caption
    // 200) or with a sign already taken (Other 100).
    auto names = LoadText(folder, "  Caption\t100  11\r\n"
                                  "\r\n"
                                  "   \n"
                                  "Broken 12\n"
                                  "Words 13 x\n"
                                  "Caption 200 10\n"
                                  "Other 100 10\n"
                                  "Left 102 10\n");
    EXPECT_EQ(NamesInOrder(*names), (std::vector<std::string>{"Caption", "Left"}));
    EXPECT_EQ(names->type_of(100), 11);
    EXPECT_EQ(names->sorted_by_sign.count(), 2);

    auto without_line_end = LoadText(folder, "Last 7 1");
    EXPECT_STREQ(without_line_end->name_of(7), "Last");

    // A missing file gives an empty server, not a null pointer or an exception.
    std::unique_ptr<name_server> missing(name_server::load_text_file(folder.File("none").c_str()));
    EXPECT_EQ(missing->count(), 0);
}

TEST(NameServerTest, BinaryNameFileKeepsEntriesAndNextSign) {
    ScratchFolder folder;
    name_server names;
    // Zeta gets 40 and Alpha 41, so 42 is the next sign the file has to carry. Alpha is added last
    // but listed first, as the list goes by name.
    names.next_sign = 40;
    names.add_name("Zeta", 2);
    names.add_name("Alpha", 0);
    std::string path = folder.File("names.zvn");
    {
        // A CBinFile is opened with 0 to write and with 1 to read. The block ends the writer
        // before the file is read back.
        CBinFile file(path.c_str(), 0);
        names.write_binary(file);
    }
    std::string bytes = FileText(path);
    EXPECT_EQ(bytes.substr(4, 24), "Zorvel string resources\n");

    name_server read;
    CBinFile file(path.c_str(), 1);
    read.read_binary(file);
    EXPECT_EQ(NamesInOrder(read), (std::vector<std::string>{"Alpha", "Zeta"}));
    EXPECT_EQ(read.next_sign, 42);
    EXPECT_EQ(read.sign_of("Zeta"), 40);
    EXPECT_EQ(read.type_of(40), 2);
}

// Entries in descending name order with signs in no order, as a hand-made file may give them,
// load into both indexes; a broken file leaves the server empty.
TEST(NameServerTest, NameFilesLoadInAnyOrder) {
    ScratchFolder folder;
    // Mid 3 is passed over because Mid already has sign 1, so 3 never enters the sign index. Other
    // 1 is passed over because 1 is taken, and Other 4 then loads. That leaves the signs 1, 4, 5
    // and 9.
    auto text = LoadText(folder, "Zeta 5 0\nMid 1 0\nAlpha 9 0\nMid 3 0\nOther 1 0\nOther 4 0\n");
    EXPECT_EQ(NamesInOrder(*text), (std::vector<std::string>{"Alpha", "Mid", "Other", "Zeta"}));
    EXPECT_EQ(text->sign_of("Other"), 4) << "a line whose sign was taken leaves its name free";
    std::vector<int> signs;
    for (int pos = 1; pos <= text->sorted_by_sign.count(); ++pos)
        signs.push_back(text->sorted_by_sign.item(pos)->sign);
    EXPECT_EQ(signs, (std::vector<int>{1, 4, 5, 9}));

    std::string path = folder.File("names.zvn");
    {
        CBinFile file(path.c_str(), 0);
        text->write_binary(file);
    }
    std::string bytes = FileText(path);
    // An entry begins with the four-byte length of its name, so stepping back four from the name
    // finds the start of the entry.
    std::size_t alpha = bytes.find("Alpha") - 4;
    std::size_t zeta = bytes.find("Zeta") - 4;
    // Entries are written in name order, so Zeta's is the last and reaches to the end of the file.
    // Moving it before Alpha's breaks the order while the bytes before the first entry, with their
    // count, stay valid.
    std::string reversed = bytes.substr(0, alpha) + bytes.substr(zeta) + bytes.substr(alpha, zeta - alpha);
    std::ofstream(path, std::ios::binary) << reversed;
    name_server binary;
    // Reading must replace what the server held: Stale may not show up in the comparison below.
    binary.add_name("Stale", 0);
    CBinFile file(path.c_str(), 1);
    binary.read_binary(file);
    EXPECT_EQ(NamesInOrder(binary), NamesInOrder(*text));
    EXPECT_EQ(binary.name_of(9), std::string("Alpha"));
}

// A binary name file that no writer makes: a negative count, a null or repeated name, a
// repeated sign, or one cut short.
TEST(NameServerTest, BrokenBinaryNameFilesRaise) {
    // Builds one entry as the file stores it: name length, name, sign and type, each number as the
    // four bytes of an int in memory order.
    auto entry = [](const std::string& name, int sign) {
        std::string bytes;
        int length = static_cast<int>(name.size());
        bytes.append(reinterpret_cast<const char*>(&length), 4).append(name);
        int type = 0;
        return bytes.append(reinterpret_cast<const char*>(&sign), 4)
            .append(reinterpret_cast<const char*>(&type), 4);
    };
    auto file = [](int count, const std::string& entries) {
        std::string bytes(4, '\0'); // an empty header
        // The count comes last, right before the entries, and is given apart from them so that a
        // case can promise more entries than follow.
        int numbers[] = {0, 9, count};
        return bytes.append(reinterpret_cast<const char*>(numbers), sizeof numbers) + entries;
    };
    // A length of -1 stands for a null name; no characters follow it, only the eight bytes of sign
    // and type.
    const std::string null_name = std::string("\xFF\xFF\xFF\xFF", 4) + std::string(8, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        int code; // of the mexception, 0 for a file_exception
    } cases[] = {
        {"negative count", file(-1, ""), 9},
        {"null name", file(1, null_name), 9},
        {"same name twice", file(2, entry("A", 1) + entry("A", 2)), 9},
        {"same sign twice", file(2, entry("A", 1) + entry("B", 1)), 9},
        {"cut short", file(2, entry("A", 1)), 0},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = folder.File("broken.zvn");
        std::ofstream(path, std::ios::binary) << c.bytes;
        name_server names;
        // The stream lives for one round of the loop, so the file is closed before the next case
        // overwrites it.
        CBinFile stream(path.c_str(), 1);
        try {
            names.read_binary(stream);
            ADD_FAILURE() << "read";
        } catch (mexception* e) {
            // The kind of exception is checked along with the code: a mexception in the "cut
            // short" case would carry a code other than 0 or fail here, and the other handler
            // accepts only cases marked 0.
            EXPECT_EQ(e->code, c.code);
            delete e;
        } catch (file_exception* e) {
            EXPECT_EQ(c.code, 0);
            delete e;
        }
        // In the "cut short" case one whole entry comes before the end of the file, and even that
        // one must be gone.
        EXPECT_EQ(0, names.count()) << "nothing of a broken file is kept";
    }
}

// The binary name file written for names at path.
std::string BinaryNamesOf(const name_server& names, const std::string& path) {
    {
        CBinFile file(path.c_str(), 0);
        names.write_binary(file);
    }
    return FileText(path);
}

// The name files on which fuzzing found a fault: what loads is written as a binary name file,
// which reads back and is written again to the same bytes.
TEST(NameServerTest, KeptFuzzFindingsLoadOrAreRefusedAndWhatLoadsWritesAlike) {
    ScratchFolder folder;
    std::vector<std::pair<std::string, std::unique_ptr<name_server>>> loaded;
    for (const std::string& file : FuzzFindingsOf("name_text"))
        loaded.emplace_back(file, name_server::load_text_file(file.c_str()));
    for (const std::string& file : FuzzFindingsOf("name_binary")) {
        // The server joins the list only once read_binary has returned; when it raises, the
        // unique_ptr frees the server and the file counts as refused.
        auto names = std::make_unique<name_server>();
        CBinFile stream(file.c_str(), 1);
        try {
            names->read_binary(stream);
            loaded.emplace_back(file, std::move(names));
        } catch (file_exception* e) {
            delete e;
        } catch (mexception* e) {
            delete e;
        }
    }
    // FuzzFindingsOf gives an empty list for a folder it cannot find, and without this check the
    // loop below would then pass having tested nothing.
    ASSERT_FALSE(loaded.empty());
    for (const auto& [file, names] : loaded) {
        SCOPED_TRACE(file);
        // The first writing is the yardstick, not the kept file, which may be text or hold its
        // entries in another order. The second writing needs its own name because stream still has
        // first.zvn open.
        std::string written = BinaryNamesOf(*names, folder.File("first.zvn"));
        name_server again;
        CBinFile stream(folder.File("first.zvn").c_str(), 1);
        again.read_binary(stream);
        EXPECT_EQ(written, BinaryNamesOf(again, folder.File("second.zvn")));
    }
}

TEST(NameServerTest, ConstantFilesMatchTheirGoldenFiles) {
    name_server names;
    names.next_sign = 1;
    names.add_name("Caption", 11);
    names.add_name("Children", 1);
    // This name is 61 characters long. It takes sign 3 like any other, so Weight gets 4 whether or
    // not a constant file prints the long one.
    names.add_name("A_NAME_OF_SIXTY_CHARACTERS_THAT_NO_CONSTANT_FILE_WILL_KEEP_WH", 0);
    names.add_name("Weight", 14);
    // Moves the counter below zero so that the constant files also have a negative sign to write.
    names.next_sign = -3;
    names.add_name("Negative", 10);
    ScratchFolder folder;
    std::string eiffel = folder.File("zv_constants.e");
    std::string c = folder.File("zv_constants.h");
    write_eiffel_constants(names, eiffel.c_str());
    write_c_constants(names, c.c_str());
    // The comparison is byte for byte, so a deliberate change to either writer's layout needs the
    // golden files rewritten with ZV_WRITE_GOLDEN=1.
    EXPECT_TRUE(zvtest::MatchesGolden("zv_constants.e", FileText(eiffel)));
    EXPECT_TRUE(zvtest::MatchesGolden("zv_constants.h", FileText(c)));

    // Writing again over the files replaces them whole and leaves no temporary file.
    names.remove(1);
    // Sign 1 was Caption, so its name may no longer appear anywhere in the rewritten header. The
    // two files counted below are the .e and the .h.
    write_c_constants(names, c.c_str());
    EXPECT_EQ(FileText(c).find("Caption"), std::string::npos);
    EXPECT_EQ(folder.Files().size(), 2u);
}

} // namespace
