#include "CodePageText.h"
#include "CustomerModel.h"

#include "CResourceLibrary.h"
#include "MessageBoxHook.h"

#include <gmock/gmock.h>
#include <windows.h>

using namespace zvhost;
using zvtest::MessageBoxHook;

namespace {

// Runs the test in the folder of the customer's resource file, where a bare name is found.
struct InFolder {
    explicit InFolder(const std::string& path) {
        GetCurrentDirectoryA(sizeof previous, previous);
        SetCurrentDirectoryA(path.c_str());
    }
    ~InFolder() { SetCurrentDirectoryA(previous); }
    char previous[MAX_PATH];
};

} // namespace

// A Java program that named no file gets the one named after the class of its first form, whose
// dotted name the run time then looks up with slashes.
TEST(JavaEntries, TheFirstDisplayAddsTheFileNamedAfterTheClass) {
    Customer customer(HostKind::Java, "app/Main");
    customer.fixture.SaveAs(customer.folder.File("app.Main.zvf"));
    InFolder folder(customer.folder.Path());
    customer.script = [] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); };
    jstring name = customer.host.NewString("app.Main");
    EXPECT_EQ(1, Java_bk_zvlocal_DisplayManager_display(nullptr, nullptr, customer.object, name, 1));
    EXPECT_EQ(1, zvrt_resource_library().Count());
    EXPECT_NE(nullptr, zvrt_resource_library().Find("app.main.zvf"));
    EXPECT_EQ("app.Main", customer.host.Text(name)) << "the program's own string is not written";
    EXPECT_EQ(1, Java_bk_zvlocal_DisplayManager_display(nullptr, nullptr, customer.object, name, 1));
    EXPECT_EQ(1, zvrt_resource_library().Count()) << "the second display adds nothing";
}

TEST(JavaEntries, AProgramThatAddedAFileGetsNoClassNamedOne) {
    Customer customer(HostKind::Java, "app/Main");
    customer.fixture.SaveAs(customer.folder.File("forms.zvf"));
    InFolder folder(customer.folder.Path());
    customer.script = [] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDCANCEL, 0); };
    MessageBoxHook hook;
    Java_bk_zvlocal_DisplayManager_addResourceFile(nullptr, nullptr, customer.host.NewString("forms.zvf"));
    EXPECT_EQ(0, Java_bk_zvlocal_DisplayManager_display(nullptr, nullptr, customer.object,
                                                        customer.host.NewString("app.Main"), 1));
    EXPECT_TRUE(hook.Boxes().empty());
    EXPECT_EQ(1, zvrt_resource_library().Count());
}

// A Java program names its files in its own characters; the file system knows them by their names
// in the system's code page.
TEST(JavaEntries, AFileNamedInTheProgramsCharactersIsFoundUnderItsCodePageName) {
    const std::string file = InCodePage(L"M\u00FCller.zvf");
    if (file.empty())
        GTEST_SKIP() << "the system's code page cannot hold the name";
    Customer customer(HostKind::Java);
    customer.fixture.SaveAs(customer.folder.File(file.c_str()));
    InFolder folder(customer.folder.Path());
    customer.script = [] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); };
    MessageBoxHook hook;
    jstring name = customer.host.NewString(u8"M\u00FCller.zvf");
    Java_bk_zvlocal_DisplayManager_addResourceFile(nullptr, nullptr, name);
    ASSERT_NE(nullptr, zvrt_resource_library().Find(file.c_str()));
    EXPECT_EQ(1, Java_bk_zvlocal_DisplayManager_display(nullptr, nullptr, customer.object,
                                                        customer.host.NewString("CUSTOMER"), 1));
    EXPECT_TRUE(hook.Boxes().empty());
    Java_bk_zvlocal_DisplayManager_removeResourceFile(nullptr, nullptr, name);
    EXPECT_EQ(nullptr, zvrt_resource_library().Find(file.c_str()));
}

// The file name of the box that refuses a file is the name the program gave, whatever the
// program's own form of its texts; a removal of a name never added changes nothing and shows none.
TEST(JavaEntries, TheBoxThatRefusesAFileNamesItAsTheProgramDid) {
    if (InCodePage(kForeignText).empty())
        GTEST_SKIP() << "the system's code page cannot hold the name";
    const std::wstring quoted = L" \"" + std::wstring(kForeignText) + L".zvf\"\n";
    Customer customer(HostKind::Java);
    InFolder folder(customer.folder.Path());
    MessageBoxHook hook;
    hook.Answer(IDNO);
    jstring name = customer.host.NewString(kForeignTextUtf8 + std::string(".zvf"));
    Java_bk_zvlocal_DisplayManager_removeResourceFile(nullptr, nullptr, name);
    EXPECT_TRUE(hook.Boxes().empty());
    Java_bk_zvlocal_DisplayManager_addResourceFile(nullptr, nullptr, name);
    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ(0u, hook.Boxes()[0].wideText.find(L"Cannot find resource file\n" + quoted));
}

// A program that removes a file it never added, or the default one, is told so by the result; no
// box asks its user whether to end it.
TEST(DisplayEntries, RemovingAFileAnswersWhetherItWasTakenOutWithoutABox) {
    Customer customer(HostKind::Eiffel);
    const std::string path = customer.Save();
    MessageBoxHook hook;
    EXPECT_EQ(1, zvrt_remove_res_file(path.c_str()));
    EXPECT_EQ(nullptr, zvrt_resource_library().Find(path.c_str()));
    for (const char* name : {path.c_str(), "never.zvf", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name ? name : "no name");
        EXPECT_EQ(0, zvrt_remove_res_file(name));
    }
    EXPECT_TRUE(hook.Boxes().empty());
}

// The resources name the class with slashes; the program's text, a literal in read-only memory as
// often as not, is only read.
TEST(DisplayEntries, TheClassNameIsLookedUpWithSlashesAndLeftAsItWas) {
    Customer customer(HostKind::Eiffel, "a/b/C");
    customer.Save();
    customer.script = [] { PostMessageA(Customer::FormWindow(), WM_COMMAND, IDOK, 0); };
    char name[] = "a.b.C";
    EXPECT_EQ(1, zvrt_display_form(customer.object, name, 1));
    EXPECT_STREQ("a.b.C", name);
    EXPECT_EQ(1, zvrt_display_form(customer.object, "a.b.C", 1));
}

TEST(DisplayEntries, ANullObjectIsRefusedInOneBoxNamingTheExport) {
    Customer customer(HostKind::Eiffel);
    customer.Save();
    struct Case {
        const char* name;
        unsigned char (*display)(jobject, const char*, int);
    } cases[] = {{"zvrt_display_form", zvrt_display_form},
                 {"zvrt_independed_display_form", zvrt_independed_display_form}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxHook hook;
        EXPECT_EQ(0, c.display(nullptr, "CUSTOMER", 1));
        EXPECT_THAT(hook.Texts(), ::testing::ElementsAre(std::string(c.name) +
                                                         ": the object is NULL, so no form is shown."));
        EXPECT_EQ(nullptr, Customer::FormWindow());
    }
}

// The display does not return when there is nothing to show: the process ends after the box.
TEST(DisplayEntriesDeathTest, AnEmptyListOfFilesOrAMissingFormEndsTheProcess) {
    zvtest::ScratchFolder empty;
    InFolder folder(empty.Path());
    EXPECT_EXIT(
        {
            RegisteredHost host(HostKind::Eiffel);
            MessageBoxHook hook(true);
            char name[] = "CUSTOMER";
            zvrt_display_form(host.NewObject("CUSTOMER"), name, 1);
        },
        ::testing::ExitedWithCode(-1),
        "BOX Zorvel reported Error: Resource files list is empty!\n\nHint: Use \"-=\" option or "
        "\"DISPLAYABLE.add_resource_file\" feature to specify working resource file.");
    EXPECT_EXIT(
        {
            Customer customer(HostKind::Eiffel, "A_CLASS_NAME_LONGER_THAN_THIRTY_TWO_CHARS");
            customer.Save();
            MessageBoxHook hook(true);
            customer.Display(3);
        },
        ::testing::ExitedWithCode(-1),
        "BOX Zorvel reported Error: Form# 3 of the class \"A_CLASS_NAME_LONGER_THAN_THIRTY_\" is not found.");
}
