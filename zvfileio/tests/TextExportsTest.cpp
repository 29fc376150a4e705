// The text format and the name server through zvfileio.dll's exports, as the builder, the run
// time and the migration utility reach them. The installation's name files lie in this Windows
// folder, so the text names the items through them.
#include "StoreTestSupport.h"

#include "ContractCheck.h"
#include "ResourceFileBuilder.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace storetest;
namespace {

std::string FileText(const std::string& path) {
    // The line ends stay as the file has them, so tests can look for \r\n, and zero bytes survive,
    // so binary files can be compared too.
    std::vector<unsigned char> bytes = zvtest::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// The form mixes nested containers, quotes inside a text, a negative number, a character and an
// anchored list. The class name is a parameter so that two files can hold the same form under
// different classes.
void BuildForm(zvtest::ResourceFileBuilder& file, const char* class_name) {
    stobject* form = file.Form(class_name, 1, "Main");
    file.Add(form, Str, 100, "Caption with \"quotes\"");
    stobject* widgets = file.Add(form, Ordered, 51);
    stobject* button = file.Add(widgets, Sorted, 1);
    file.Add(button, Double, 202, "-1.5");
    file.Add(button, Character, 201, "P");
    file.AnchoredList(button, 60, "Start");
}

TEST(TextExports, SavedTextOpensAgainWithEveryItemEqual) {
    zvtest::ScratchFolder folder;
    zvtest::ResourceFileBuilder file;
    BuildForm(file, "ACCOUNT");
    std::string text = folder.File("f.zvt");
    zvf_saveastext_base(file.Base(), text.c_str());
    // Saving as text also marks the open base itself as a text one.
    EXPECT_EQ(zvf_is_text_base(file.Base()), 1);
    EXPECT_NE(FileText(text).find("\r\n   Form 1\r\n      Alias = \"Main\"\r\n      Children\r\n"),
              std::string::npos);

    zvbase* opened = zvf_open_base(text.c_str());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(zvf_is_text_base(opened), 1);
    // The one anchor comes from the anchored list of BuildForm.
    EXPECT_EQ(zvf_get_anchors_count(opened), 1);
    // Items are compared by saving both bases in the binary format: a lost item, a changed value
    // or another order would make the bytes differ.
    file.SaveAs(folder.File("built.zvf"));
    zvf_saveas_base(opened, folder.File("opened.zvf").c_str());
    EXPECT_EQ(FileText(folder.File("opened.zvf")), FileText(folder.File("built.zvf")));
    zvf_close_base(opened);
}

TEST(TextExports, AppendAddsTheClassesOfATextFileOrRaisesCodeNine) {
    zvtest::ScratchFolder folder;
    zvtest::ResourceFileBuilder source;
    BuildForm(source, "OTHER");
    std::string text = folder.File("other.zvt");
    zvf_saveastext_base(source.Base(), text.c_str());

    zvtest::ResourceFileBuilder file;
    BuildForm(file, "ACCOUNT");
    zvf_appendfromtext_base(file.Base(), text.c_str());
    EXPECT_EQ(zvf_get_class_count(file.Base()), 2);
    EXPECT_NE(zvf_get_form(file.Base(), "OTHER", 1), nullptr);

    // OTHER already has its form 1 from the first append, so the second is refused.
    auto raised = MexceptionOf([&] { zvf_appendfromtext_base(file.Base(), text.c_str()); });
    EXPECT_EQ(raised.first, 9) << "the same forms again";
    EXPECT_EQ(raised.second, 8) << "the line of the form";
    EXPECT_EQ(zvf_get_class_count(file.Base()), 2);
}

TEST(TextExports, NameServerSavedAndOpenedAgainAnswersBothWays) {
    zvtest::ScratchFolder folder;
    std::string path = folder.File("names.zvn");
    {
        // A binary name file with a next sign of 1 and no entries.
        std::string empty = std::string("\0\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0", 16);
        // The text above is given its length, 16, because it holds zero bytes at which a plain C
        // string would end.
        zvtest::WriteBytes(path, std::vector<unsigned char>(empty.begin(), empty.end()));
    }
    name_server* names = zvf_open_name_base(path.c_str());
    ASSERT_NE(names, nullptr);
    // Position 0 means there is no entry; the loop below ends on it as well.
    EXPECT_EQ(zvf_name_server_get_first(names), 0);
    EXPECT_EQ(zvf_add_name_to_server(names, "Caption", 11), 1);
    EXPECT_EQ(zvf_add_name_to_server(names, "Anchor", 11), 2);
    // A name already known keeps its sign, whatever the third argument, and uses up no new one.
    EXPECT_EQ(zvf_add_name_to_server(names, "Caption", 0), 1);
    zvf_save_name_base(names, path.c_str());

    name_server* again = zvf_open_name_base(path.c_str());
    EXPECT_STREQ(zvf_get_name_by_sign(again, 2), "Anchor");
    EXPECT_EQ(zvf_get_name_by_sign(again, 3), nullptr);
    EXPECT_EQ(zvf_get_sign_by_name(again, "Caption"), 1);
    std::vector<std::string> order;
    // Entries come in order of name and not of sign: Anchor precedes Caption although it was added
    // later.
    for (int pos = zvf_name_server_get_first(again); pos; pos = zvf_name_server_get_next(again, pos))
        order.push_back(std::string(zvf_name_server_item_name(again, pos)) + "=" +
                        std::to_string(zvf_name_server_item_sign(again, pos)));
    EXPECT_EQ(order, (std::vector<std::string>{"Anchor=2", "Caption=1"}));
    // Without the saved counter a new name could be given a sign that is already in use.
    EXPECT_EQ(zvf_add_name_to_server(again, "Visible", 12), 3) << "the next sign was saved";

    zvf_remove_name_from_server(again, 1);
    EXPECT_EQ(zvf_get_name_by_sign(again, 1), nullptr);
    zvf_gen_c_const_file(again, folder.File("c.h").c_str());
    zvf_gen_eif_const_file(again, folder.File("e.e").c_str());
    // The sign 3 is the one Visible was given above, after the server was opened again.
    EXPECT_NE(FileText(folder.File("c.h")).find("#define ZV_Visible                        3\r\n"),
              std::string::npos);
    EXPECT_NE(FileText(folder.File("e.e")).find("      ZV_Anchor "), std::string::npos);

    // The failure is thrown as an unsigned value, not as the mexception pointer that MexceptionOf
    // catches, and EXPECT_THROW needs the exact type.
    EXPECT_THROW(zvf_open_name_base(folder.File("none.zvn").c_str()), unsigned);
    // Asking for an unknown name stops the process, while an unknown sign merely gives null.
    EXPECT_CONTRACT_FAILURE(zvf_get_sign_by_name(again, "Unknown"), "pos>0");
}

} // namespace
