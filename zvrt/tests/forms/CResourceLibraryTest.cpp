#include "CResourceLibrary.h"

#include "CodePageText.h"
#include "CustomerModel.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "ScratchFolder.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zvhost;
using zvtest::MessageBoxHook;

TEST(ResourceLibrary, TheDefaultFileIsTheLastEqualsArgumentOfTheCommandLine) {
    struct Case {
        const char* commandLine;
        const char* name;
    };
    const Case cases[] = {
        {"prog.exe", "ZV.ZVF"},
        {"prog.exe -=forms.zvf", "forms.zvf"},
        {"prog.exe -=a.zvf /=b.zvf other", "b.zvf"},
        {"prog.exe -=", "ZV.ZVF"},
        {"\"C:\\my dir\\prog.exe\" \"-=my forms.zvf\"", "my forms.zvf"},
        {"prog.exe -=\\\\server\\\"q\\\".zvf", "\\\\server\"q\".zvf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, CResourceLibrary::DefaultFileName(c.commandLine)) << c.commandLine;
}

namespace {

// Two resource files with form 1 of ACCOUNT, told apart by their titles.
struct TwoFiles {
    TwoFiles() {
        for (const char* name : {"first.zvf", "second.zvf"}) {
            zvtest::ResourceFixture fixture;
            fixture.AddForm("ACCOUNT", 1, name);
            fixture.SaveAs(folder.File(name));
        }
    }
    std::string Path(const char* name) const { return folder.File(name); }
    zvtest::ScratchFolder folder;
};

// The alias of the form found, which names the file it came from.
std::string FoundIn(CResourceLibrary& library) {
    CResourceLibraryEntry* entry = nullptr;
    if (!library.FindForm("ACCOUNT", 1, &entry))
        return "";
    std::string alias = zvf_get_form_alias(entry->Base(), "ACCOUNT", 1);
    library.Release(entry);
    return alias;
}

} // namespace

TEST(ResourceLibrary, NamesCompareWithoutCaseAndTheFileAddedLastHidesTheOthers) {
    TwoFiles files;
    CResourceLibrary library(("prog.exe -=" + files.Path("first.zvf")).c_str());
    ASSERT_EQ(1, library.Count());
    CResourceLibraryEntry* first = library.Find(files.Path("first.zvf").c_str());
    ASSERT_NE(nullptr, first);
    EXPECT_FALSE(first->IsRemovable());
    EXPECT_EQ(first, library.Add(CharUpperA(&files.Path("first.zvf")[0]), false)) << "the same file";
    EXPECT_EQ("first.zvf", FoundIn(library));
    ASSERT_NE(nullptr, library.Add(files.Path("second.zvf").c_str(), false));
    EXPECT_EQ(2, library.Count());
    EXPECT_EQ("second.zvf", FoundIn(library));
    EXPECT_TRUE(library.Remove(files.Path("second.zvf").c_str()));
    EXPECT_EQ("first.zvf", FoundIn(library));
    EXPECT_EQ(nullptr, library.FindForm("ACCOUNT", 2));
}

// A bare name that is not in the current folder is looked for beside the program.
TEST(ResourceLibrary, ABareNameIsFoundInTheProgramsFolder) {
    TwoFiles files;
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    zvtest::ScratchFolder elsewhere;
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.Path().c_str()));
    CResourceLibrary library(("\"" + files.Path("prog.exe") + "\" -=second.zvf").c_str());
    EXPECT_EQ(1, library.Count());
    EXPECT_EQ("second.zvf", FoundIn(library));
    EXPECT_NE(nullptr, library.Find("SECOND.ZVF"));
    SetCurrentDirectoryA(current);
}

// A file that cannot be added is told in a box; a removal that finds nothing to take out (the
// default file, a name never added, none at all) answers false without one, so no box can end the
// program over it.
TEST(ResourceLibrary, RefusalsChangeNothingAndOnlyThoseOfAnAddAreBoxes) {
    TwoFiles files;
    CResourceLibrary library(("prog.exe -=" + files.Path("first.zvf")).c_str());
    MessageBoxHook hook;
    for (int i = 0; i < 2; ++i)
        hook.Answer(IDNO);
    const std::string defaultFile = files.Path("first.zvf");
    for (const char* name : {defaultFile.c_str(), "never.zvf", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name ? name : "no name");
        EXPECT_FALSE(library.Remove(name));
    }
    EXPECT_EQ(nullptr, library.Add("missing.zvf", false));
    EXPECT_EQ(nullptr, library.Add(nullptr, false));
    EXPECT_EQ(1, library.Count());
    std::vector<std::string> texts = hook.Texts();
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(0u, texts[0].find("Cannot find resource file\n \"missing.zvf\""));
    EXPECT_EQ(0u, texts[1].find("Empty resource file name."));
}

TEST(ResourceLibrary, AMissingDefaultFileLeavesTheLibraryEmptyWithoutABox) {
    zvtest::ScratchFolder folder;
    MessageBoxHook hook;
    CResourceLibrary library(("prog.exe -=" + folder.File("none.zvf")).c_str());
    EXPECT_TRUE(library.IsEmpty());
    EXPECT_TRUE(hook.Boxes().empty());
}

namespace {

std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size())) -
                1);
    return wide;
}

void WriteText(const std::string& path, const std::string& text) {
    zvtest::WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

const std::string kTextHead =
    "\"Zorvel text resource file\"\r\nText Form Version = 1\r\nProject type = 30\r\n"
    "Project name = \"P\"\r\nCustom data = 0\r\nFirst Form Id = 1\r\n";

// Keeps the file open for writing and shared with no one, as another program may, for as long as
// it lives.
struct HeldOpen {
    explicit HeldOpen(const std::string& path)
        : file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~HeldOpen() { CloseHandle(file); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    HANDLE file;
};

} // namespace

// A file there that the store cannot read is told in a box that names it as the program did and
// says why, whichever way the program named it: a file another program is writing, a folder, a
// cut binary file and a text file with a misspelt word. A missing file, which is never opened, is
// told as not found when the program adds it; a missing default file is no box at all.
TEST(ResourceLibrary, AFileThatCannotBeReadIsReportedWithWhy) {
    const std::string name = InCodePage(kForeignText);
    if (name.empty())
        GTEST_SKIP() << "the system's code page cannot hold the name";
    struct Way {
        const char* how;
        HostKind kind;
        bool isDefault;
        std::function<void(Customer&, const std::string& path)> open;
    };
    const Way ways[] = {
        {"the program's zvrt_add_res_file", HostKind::Eiffel, false,
         [](Customer&, const std::string& path) { zvrt_add_res_file(path.c_str()); }},
        {"a Java program's addResourceFile", HostKind::Java, false,
         [](Customer& customer, const std::string&) {
             const std::string utf8 = customer.folder.Path() + "\\" + kForeignTextUtf8 + ".zvf";
             Java_bk_zvlocal_DisplayManager_addResourceFile(nullptr, nullptr, customer.host.NewString(utf8));
         }},
        {"the default file the command line names", HostKind::Eiffel, true,
         [](Customer&, const std::string& path) {
             CResourceLibrary library(("prog.exe \"-=" + path + "\"").c_str());
         }},
    };
    struct Failure {
        const char* file;
        std::function<void(const std::string& path)> make; // none: the file is not there
        bool held;
        const char* said;
    };
    const Failure failures[] = {
        {"held open for writing by another program", [](const std::string& path) { WriteText(path, "x"); },
         true, "the file could not be opened: "},
        {"a folder", [](const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }, false,
         "the file could not be opened: "},
        {"a cut binary file",
         [](const std::string& path) {
             WriteText(path, std::string("\x15\0\0\0Zorvel resource file\n", 25));
         },
         false, "the file ends before its data does"},
        {"a text file with a misspelt keyword",
         [](const std::string& path) { WriteText(path, kTextHead + "Class \"K\"\r\n   Forn 1\r\nend -- K"); },
         false, "Line: 8, \"Forn\" where \"Form\" or \"end\" was expected"},
        {"missing", nullptr, false, nullptr},
    };
    for (const Way& way : ways)
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(way.how) + ", " + failure.file);
            Customer customer(way.kind);
            const std::string path = customer.folder.File(name + ".zvf");
            if (failure.make)
                failure.make(path);
            std::unique_ptr<HeldOpen> held(failure.held ? new HeldOpen(path) : nullptr);
            MessageBoxHook hook;
            hook.Answer(IDNO);
            way.open(customer, path);
            const std::wstring named = L" \"" + Wide(path) + L"\"\n";
            const std::vector<zvtest::RecordedBox>& boxes = hook.Boxes();
            if (!failure.make) {
                ASSERT_EQ(way.isDefault ? 0u : 1u, boxes.size());
                if (!way.isDefault)
                    EXPECT_EQ(0u, boxes[0].wideText.find(L"Cannot find resource file\n" + named));
                continue;
            }
            ASSERT_EQ(1u, boxes.size());
            // The store's own text follows the file's name, without the path it begins with.
            const std::string failed = zvf_get_open_failure();
            ASSERT_EQ(0u, failed.find(path + ": ")) << failed;
            const std::string why = failed.substr(path.size() + 2);
            EXPECT_NE(std::string::npos, why.find(failure.said)) << why;
            EXPECT_EQ(0u, boxes[0].wideText.find(L"Error reading resource file\n" + named + Wide(why) +
                                                 L" \n\n(File "))
                << boxes[0].wideText;
        }
}

// A file the program cannot read, in a process whose Windows folder lacks the name files: the box
// names the file, why the store could not read it, the missing name files and where they go, since
// a designer's text file may be what they would have read. The store looks for the name files in the folder
// its process started with, so the program is a child started with an empty Windows folder.
TEST(ResourceLibraryDeathTest, AnUnreadableFileWithoutTheNameFilesNamesThemAndTheirFolder) {
    zvtest::ScratchFolder folder;
    zvtest::ScratchFolder windows;
    zvtest::WriteBytes(folder.File("designed.zvt"), {'n', 'o', ' ', 'f', 'o', 'r', 'm'});
    char previous[MAX_PATH] = "";
    GetEnvironmentVariableA("windir", previous, sizeof previous);
    SetEnvironmentVariableA("windir", windows.Path().c_str());
    // The child makes folders of its own: the pattern leaves their names open.
    const char* pattern =
        "Error reading resource file\n\".*\\\\designed\\.zvt\"\nthe file ends before its data does.*\n\nA "
        "text "
        "resource file names "
        "its items through the name files zv_const and zvlib_const; zv_const and zvlib_const "
        "are missing from the Windows folder .*\\. Copy them there";
    EXPECT_EXIT(
        {
            CResourceLibrary library("prog.exe");
            MessageBoxHook hook(true);
            hook.Answer(IDNO);
            library.Add(folder.File("designed.zvt").c_str(), false);
            std::exit(library.IsEmpty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), pattern);
    SetEnvironmentVariableA("windir", previous);
}
