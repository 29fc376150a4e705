#include "ResourceProjectManager.h"

#include "CResourceProject.h"
#include "CompilerLibrary.h"
#include "FormFixture.h"
#include "OldResourceFiles.h"
#include "ProjectFixture.h"
#include "ScratchFolder.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const HistoryHeader = "* Zorvel Resource files (please do not edit) *";

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    CreateDirectoryA(path.substr(0, path.find_last_of('\\')).c_str(), nullptr);
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines)
        out << line << '\n';
}

std::vector<std::string> Captions(const zvtest::MessageBoxHook& hook) {
    std::vector<std::string> captions;
    for (const zvtest::RecordedBox& box : hook.Boxes())
        captions.push_back(box.caption);
    return captions;
}

struct StartUp {
    const char* what;
    zvtest::InstallationParts parts;
    int result;
    std::vector<std::string> captions;
    BOOL java;
    BOOL halvern;
};

class StartUpTest : public ::testing::TestWithParam<StartUp> {};

TEST_P(StartUpTest, InitFollowsTheInstallation) {
    const StartUp& c = GetParam();
    zvtest::BuilderInstallation installation(c.parts);
    zvtest::MessageBoxHook boxes;
    ResourceProjectManager manager;
    const bool loadedBefore = IsCompilerLoaded();

    EXPECT_EQ(c.result, manager.Init());

    EXPECT_EQ(c.captions, Captions(boxes));
    EXPECT_EQ(c.java, g_bJavaInstalled);
    EXPECT_EQ(c.halvern, g_bHalvernInstalled);
    // The type map is filled once the widget library is open, and only for Java.
    EXPECT_STREQ(c.java && c.result == 1 ? "java/lang/String" : "STRING", manager.MapJavaType("STRING"));
    EXPECT_STREQ("CUSTOMER", manager.MapJavaType("CUSTOMER"));
    // Starting never loads the compiler's library: a Java-only installation has none.
    EXPECT_EQ(loadedBefore, IsCompilerLoaded());
    EXPECT_EQ(c.result == 1, manager.GetWidgetLibrary() != nullptr);
}

const StartUp StartUps[] = {
    {"no BASEDIR", {false, true, true, true}, 0, {"Error", "Cannot open widgets library"}, TRUE, TRUE},
    {"no widget library", {true, false, true, true}, 0, {"Cannot open widgets library"}, TRUE, TRUE},
    {"Java only", {true, true, true, false}, 1, {}, TRUE, FALSE},
    {"Halvern only", {true, true, false, true}, 1, {}, FALSE, TRUE},
};

INSTANTIATE_TEST_SUITE_P(Installations, StartUpTest, ::testing::ValuesIn(StartUps),
                         [](const ::testing::TestParamInfo<StartUp>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(StartUpTest, TheMissingBaseDirIsToldAndTheDefaultFolderTaken) {
    zvtest::BuilderInstallation installation({false, true, true, true});
    zvtest::MessageBoxHook boxes;
    ResourceProjectManager manager;
    manager.Init();
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ("zvbuilder Registry variable HKLM\\SOFTWARE\\Brannock\\zvbuilder\\BASEDIR does not set.\n"
              "Please reinstall product.",
              boxes.Boxes()[0].text);
    EXPECT_STREQ("C:\\zvbuilder", g_szBaseDir);
    EXPECT_EQ(installation.HistoryPath(), manager.GetHistoryPath()) << "the history is the user's";
}

// The child starts a manager on an installation without any compiler: it must end with exit
// code 1 after its box.
TEST(StartUpTest, WithoutAnyCompilerTheBuilderEndsAfterItsBox) {
    zvtest::ScratchFolder folder;
    const std::string errors = folder.File("errors.txt");
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE errorFile =
        CreateFileA(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, errorFile);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = errorFile;
    startup.hStdOutput = errorFile;
    std::string command =
        "\"" + zvtest::BuilderInstallation::ProgramFolder() + "\\manager_startup_child.exe\"";
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &process));
    CloseHandle(errorFile);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 60000));
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    EXPECT_EQ(1u, code);
    std::ifstream in(errors);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, output.find("No any known compilers installed(JDK or Halvern).")) << output;
}

class HistoryTest : public ProjectTest {};

TEST_F(HistoryTest, KnownFilesComeBackClosedAndVanishedOnesAreDropped) {
    const std::string kept = WriteShopFile("kept.zvf");
    const std::string longName = std::string(150 - installation.BaseDir().size() - 5, 'L') + ".zvf";
    const std::string longPath = WriteShopFile(longName);
    ASSERT_EQ(150u, longPath.size());
    const std::string missing = installation.File("missing.zvf");
    WriteLines(installation.HistoryPath(), {HistoryHeader, kept, missing, longPath});

    StartManager();
    ASSERT_EQ(2, manager->GetProjectCount());
    EXPECT_EQ(kept, static_cast<LPCSTR>(manager->GetProject(0)->GetPath()));
    EXPECT_EQ(longPath, static_cast<LPCSTR>(manager->GetProject(1)->GetPath()));
    EXPECT_FALSE(manager->GetProject(0)->IsOpen());
    EXPECT_EQ(nullptr, manager->GetCurrentProject());
    StopManager();

    EXPECT_EQ((std::vector<std::string>{HistoryHeader, kept, longPath}), Lines(installation.HistoryPath()));
    for (const std::string& name : installation.Files())
        EXPECT_EQ(std::string::npos, name.find(".tmp")) << name;
}

// The history is written in the user's folder, never in the installation's; one that an earlier
// designer left in its installation folder is read while the user's folder has none, and stays.
TEST_F(HistoryTest, TheHistoryIsTheUsersAndAFormerOneInTheInstallationIsRead) {
    const std::string kept = WriteShopFile("kept.zvf");
    WriteLines(installation.FormerHistoryPath(), {HistoryHeader, kept});
    const std::vector<std::string> former = Lines(installation.FormerHistoryPath());
    StartManager();
    ASSERT_EQ(1, manager->GetProjectCount());
    EXPECT_EQ(kept, static_cast<LPCSTR>(manager->GetProject(0)->GetPath()));
    const std::string added = WriteShopFile("added.zvf");
    ASSERT_NE(nullptr, manager->OpenResourceFile(added.c_str(), FALSE, FALSE, FALSE));
    StopManager();

    EXPECT_EQ((std::vector<std::string>{HistoryHeader, kept, added}), Lines(installation.HistoryPath()));
    EXPECT_EQ(former, Lines(installation.FormerHistoryPath())) << "the installation's file is left as it was";
    StartManager();
    EXPECT_EQ(2, manager->GetProjectCount()) << "the user's history is read before the installation's";
}

TEST_F(HistoryTest, ABrokenHistoryIsToldAndNothingRegistered) {
    WriteLines(installation.HistoryPath(), {});
    StartManager();
    EXPECT_EQ(0, manager->GetProjectCount());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Loading", boxes.Boxes()[0].caption);
    EXPECT_EQ("Error reading history file " + installation.HistoryPath() + ".", boxes.Boxes()[0].text);
}

class OpenTest : public ProjectTest {};

TEST_F(OpenTest, AFileOpenedTwiceStaysOneProjectOnItsOwnHandle) {
    const std::string path = WriteShopFile("shop.zvf");
    StartManager();
    CResourceProject* project = manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    zvbase* handle = project->GetBase();
    boxes.Clear();

    EXPECT_EQ(project, manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE));

    EXPECT_EQ(1, manager->GetProjectCount());
    EXPECT_EQ(handle, project->GetBase());
    EXPECT_EQ(project, manager->GetCurrentProject());
    EXPECT_EQ(handle, zvf_set_current_base(handle));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Warning", boxes.Boxes()[0].caption);
    EXPECT_EQ("Resource project " + path + " is already opened.", boxes.Boxes()[0].text);
}

TEST_F(OpenTest, PathsAreFoundWithoutRegardToCase) {
    const std::string path = WriteShopFile("Shop.zvf");
    StartManager();
    CResourceProject* project = manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE);
    std::string lower = path;
    for (char& ch : lower)
        ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(project, manager->FindProject(lower.c_str()));
    EXPECT_EQ(nullptr, manager->FindProject((path + "x").c_str()));
}

TEST_F(OpenTest, AMissingFileIsToldAndNothingBecomesKnown) {
    StartManager();
    const std::string path = installation.File("none.zvf");
    EXPECT_EQ(nullptr, manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE));
    EXPECT_EQ(0, manager->GetProjectCount());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Error opening resource file", boxes.Boxes()[0].caption);
    EXPECT_EQ(0u, boxes.Boxes()[0].text.rfind(
                      "Cannot load resource file:\n" + path + "\n(file not exist or corrupted).\n", 0))
        << boxes.Boxes()[0].text;
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("the file could not be opened"));
}

TEST_F(OpenTest, AnOldFileOpensOnceConvertedAndStaysAsItWasWhenDeclined) {
    const std::string path = WriteShopFile("old.zvf");
    zvtest::SetResourceVersion(path, 29);
    const auto before = zvtest::ReadBytes(path);
    StartManager();

    boxes.Answer(IDNO);
    EXPECT_EQ(nullptr, manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE));
    EXPECT_EQ(before, zvtest::ReadBytes(path));
    EXPECT_EQ(0, manager->GetProjectCount());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Convert?", boxes.Boxes()[0].caption);

    boxes.Answer(IDYES);
    CResourceProject* project = manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    EXPECT_EQ(30, zvf_get_resource_version(project->GetBase()) & 0xFFFF);
    EXPECT_EQ(before, zvtest::ReadBytes(installation.File("old.bak")));
}

class HalvernOnlyTest : public ProjectTest {
protected:
    HalvernOnlyTest() : ProjectTest({true, true, false, true}) {}
};

TEST_F(HalvernOnlyTest, AJavaFileIsRefusedWithoutTheJavaKit) {
    const std::string path = installation.File("java.zvf");
    {
        zvtest::ResourceFixture file(0xCAFE, "C:\\java");
        file.AddForm("Customer", 1, "Customer");
        file.SaveAs(path);
    }
    StartManager();
    EXPECT_EQ(nullptr, manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE));
    EXPECT_EQ(0, manager->GetProjectCount());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Can't open resource files for Java applications\nuntil JDK not installed",
              boxes.Boxes()[0].text);
}

} // namespace
