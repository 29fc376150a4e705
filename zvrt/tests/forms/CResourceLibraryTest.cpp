#include "CResourceLibrary.h"

#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "ScratchFolder.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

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

TEST(ResourceLibrary, AFileThatIsNoResourceFileIsReported) {
    zvtest::ScratchFolder folder;
    zvtest::WriteBytes(folder.File("broken.zvf"), {'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e'});
    CResourceLibrary library("prog.exe");
    MessageBoxHook hook;
    hook.Answer(IDNO);
    EXPECT_EQ(nullptr, library.Add(folder.File("broken.zvf").c_str(), false));
    ASSERT_EQ(1u, hook.Texts().size());
    EXPECT_EQ(0u, hook.Texts()[0].find("Error reading resource file\n"));
}

// A file the program cannot read, in a process whose Windows folder lacks the name files: the box
// names the file, the missing name files and where they go, since a designer's text file may be
// what they would have read. The store looks for the name files in the folder its process started
// with, so the program is a child started with an empty Windows folder.
TEST(ResourceLibraryDeathTest, AnUnreadableFileWithoutTheNameFilesNamesThemAndTheirFolder) {
    zvtest::ScratchFolder folder;
    zvtest::ScratchFolder windows;
    zvtest::WriteBytes(folder.File("designed.zvt"), {'n', 'o', ' ', 'f', 'o', 'r', 'm'});
    char previous[MAX_PATH] = "";
    GetEnvironmentVariableA("windir", previous, sizeof previous);
    SetEnvironmentVariableA("windir", windows.Path().c_str());
    // The child makes folders of its own: the pattern leaves their names open.
    const char* pattern =
        "Error reading resource file\n\".*\\\\designed\\.zvt\"\n\nA text resource file names "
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
