// The application: opening documents, the recent-file list in the profile, profile writes,
// the command line and idle processing.
#include "SampleAppFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

using Application = SampleAppTest;

namespace {
// Exercises the application object of the sample through the fixture: documents are opened from a
// scratch directory, and the profile written there is read back. Checks compare what the
// application reports with what can be seen outside it, such as window handles, profile entries
// read through the Windows API, registry values and directory listings. The helpers normalise
// paths and find the frame of a document for these comparisons. One test parses command lines
// without the fixture, and the next runs the resulting commands on the application.
std::string ProfileValue(const std::string& ini, const char* section, const char* key) {
    char value[MAX_PATH] = "";
    GetPrivateProfileStringA(section, key, "<none>", value, MAX_PATH, ini.c_str());
    return value;
}

// Makes a path absolute without touching the disk, so it also works for files that do not exist.
std::string FullPath(const std::string& path) {
    char full[MAX_PATH];
    GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return full;
}

// Takes the frame of the first view, or null for a document without views.
CFrameWnd* FrameOf(CDocument* doc) {
    POSITION position = doc->GetFirstViewPosition();
    return position ? doc->GetNextView(position)->GetParentFrame() : nullptr;
}
} // namespace

TEST_F(Application, OpeningAnOpenPathAgainActivatesItsDocument) {
    CDocument* first = Open("a.smp");
    CDocument* second = Open("b.smp");
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    ASSERT_EQ(FrameOf(second), MainFrame()->MDIGetActive());

    std::string sameInOtherCase = PathOf("A.SMP");
    // The whole path is changed, directories included. The inner cast matters because toupper is
    // undefined for negative char values.
    for (char& ch : sameInOtherCase)
        ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(first, app_->OpenDocumentFile(sameInOtherCase.c_str()));
    EXPECT_EQ(2, app_->GetOpenDocumentCount());
    EXPECT_EQ(FrameOf(first), MainFrame()->MDIGetActive());
    // Counts the entries that begin with "open ". Three would mean that the file was read again
    // instead of its document being activated.
    int opened = 0;
    for (const std::string& entry : SampleLog())
        opened += entry.rfind("open ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(2, opened);
}

TEST_F(Application, RecentFilesAreWrittenToTheProfileNewestFirst) {
    ASSERT_NE(nullptr, Open("a.smp"));
    ASSERT_NE(nullptr, Open("b.smp"));
    ASSERT_NE(nullptr, Open("c.smp"));
    app_->AddToRecentFileList(PathOf("A.SMP").c_str()); // the same path in other case moves to the front
    app_->SaveStdProfileSettings();
    const std::string ini = PathOf("sample.ini");
    // Compared without regard to case, because the entry was last added with the name in capitals.
    EXPECT_EQ(0, lstrcmpiA(FullPath(PathOf("a.smp")).c_str(),
                           ProfileValue(ini, "Recent File List", "File1").c_str()));
    EXPECT_EQ(FullPath(PathOf("c.smp")), ProfileValue(ini, "Recent File List", "File2"));
    EXPECT_EQ(FullPath(PathOf("b.smp")), ProfileValue(ini, "Recent File List", "File3"));
    // Three files give three entries: the repeated path moved and was not added again.
    EXPECT_EQ("<none>", ProfileValue(ini, "Recent File List", "File4"));

    CSampleApp again;
    // Set before loading, so that the second application reads the profile the first one wrote.
    again.m_pszProfileName = app_->m_pszProfileName;
    again.LoadStdProfileSettings(5);
    ASSERT_NE(nullptr, again.m_pRecentFileList);
    // The list counts from 0 but the profile from 1, so index 1 is File2.
    EXPECT_EQ(CString(FullPath(PathOf("c.smp")).c_str()), (*again.m_pRecentFileList)[1]);
}

TEST_F(Application, TheFileMenuListsTheRecentFiles) {
    EXPECT_TRUE(MenuStateAfterUpdate(ID_FILE_MRU_FILE1) & MF_GRAYED);
    ASSERT_NE(nullptr, Open("a.smp"));
    ASSERT_NE(nullptr, Open("b.smp"));
    // Called only to refresh the menu; its result is not needed.
    MenuStateAfterUpdate(ID_FILE_MRU_FILE1);
    const std::string newest = MenuText(ID_FILE_MRU_FILE1);
    // The newest file comes first, with its number as the access key. Searching backwards from
    // position 0 tests for a prefix.
    EXPECT_EQ(0u, newest.rfind("&1 ", 0)) << newest;
    EXPECT_NE(std::string::npos, newest.find("b.smp")) << newest;
    EXPECT_NE(std::string::npos, MenuText(ID_FILE_MRU_FILE1 + 1).find("a.smp"));
}

TEST_F(Application, AProfileWriteKeepsTheRestOfTheFileAndLeavesNoTemporaryFile) {
    const std::string ini = PathOf("sample.ini");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // application uses the file.
    std::ofstream(ini) << "[Settings]\nWindowPos=0,1,2\n[Other]\nKeep=yes\n";
    const size_t filesBefore = scratch_->Files().size();
    EXPECT_TRUE(app_->WriteProfileInt("Settings", "AutoSaveTime", 5));
    EXPECT_TRUE(app_->WriteProfileString("Settings", "WindowPos", "9,9"));
    EXPECT_EQ(5u, app_->GetProfileInt("Settings", "AutoSaveTime", 0));
    EXPECT_EQ(CString("9,9"), app_->GetProfileString("Settings", "WindowPos"));
    // Read past the application, straight from the file, to show that a section it did not write
    // has survived.
    EXPECT_EQ("yes", ProfileValue(ini, "Other", "Keep"));
    // An equal count shows that no working copy stayed in the directory.
    EXPECT_EQ(filesBefore, scratch_->Files().size());
}

// Copies that writes killed before their end left beside the profile go with the next write; one
// that another program's write holds open stays, and so do other files.
TEST_F(Application, AProfileWriteRemovesTheCopiesThatKilledWritesLeft) {
    const std::string ini = PathOf("sample.ini");
    std::ofstream(ini) << "[Settings]\nWindowPos=0,1,2\n";
    for (const char* left : {"sample.ini.~zv0123abcd.tmp", "sample.ini.~zvfedcba98.tmp"})
        std::ofstream(PathOf(left)) << "[Settings]\n";
    std::ofstream(PathOf("sample.ini.bak")) << "[Settings]\n";
    std::ofstream(PathOf("sample.ini.~zv00000001.tmp")) << "[Settings]\n";
    // Share mode 0 keeps others from opening or deleting the file while this handle is open, as a
    // write in progress would.
    HANDLE held = CreateFileA(PathOf("sample.ini.~zv00000001.tmp").c_str(), GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    const std::vector<std::string> before = scratch_->Files();
    EXPECT_TRUE(app_->WriteProfileString("Settings", "WindowPos", "9,9"));
    // Closed only after the write, so the file was held during the whole clean-up.
    CloseHandle(held);
    EXPECT_EQ(CString("9,9"), app_->GetProfileString("Settings", "WindowPos"));
    std::vector<std::string> after = scratch_->Files();
    std::sort(after.begin(), after.end());
    std::vector<std::string> expected;
    // Built from the listing taken before the write, less the two abandoned copies. The held copy
    // and the .bak file must therefore remain, and a new leftover would fail the comparison too.
    for (const std::string& name : before)
        if (name.find(".~zv0123abcd") == std::string::npos && name.find(".~zvfedcba98") == std::string::npos)
            expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, after);
}

TEST_F(Application, AFileThatCannotBeOpenedLeavesNoDocumentAndNoFrame) {
    ASSERT_NE(nullptr, Open("a.smp"));
    EXPECT_EQ(nullptr, app_->OpenDocumentFile(PathOf("missing.smp").c_str()));
    EXPECT_EQ(1, app_->GetOpenDocumentCount());
    int children = 0;
    // The direct children of the MDI client are the document frames, so an empty frame left by the
    // failed open would raise the count to two.
    for (HWND child = GetWindow(MainFrame()->m_hWndMDIClient, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(1, children);
}

TEST_F(Application, ARecentFileThatNoLongerOpensLeavesTheList) {
    ASSERT_NE(nullptr, Open("gone.smp"));
    ASSERT_NE(nullptr, Open("kept.smp"));
    // With its document still open, choosing the entry would only activate it and never need the
    // file.
    app_->CloseAllDocuments(FALSE);
    ASSERT_TRUE(DeleteFileA(PathOf("gone.smp").c_str()));
    // "gone.smp" was opened first, so it is the second entry.
    Command(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(0, app_->GetOpenDocumentCount());
    EXPECT_EQ(CString(FullPath(PathOf("kept.smp")).c_str()), (*app_->m_pRecentFileList)[0]);
    // The failed entry was removed and nothing took its place.
    EXPECT_TRUE((*app_->m_pRecentFileList)[1].IsEmpty());
}

TEST_F(Application, ShellFileTypesAreRegisteredUnlessTheExtensionBelongsToAnotherType) {
    const struct {
        const char* extensionOwner; // null: the extension is not registered yet
        const char* ownerAfter;
    } cases[] = {{nullptr, "ZvSample.Document"}, {"Other.Document", "Other.Document"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownerAfter);
        // Registry keys outlive a pass, so both are removed to give each case the same start.
        RegDeleteTreeA(HKEY_CLASSES_ROOT, ".smp");
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "ZvSample.Document");
        if (c.extensionOwner) {
            // Sets the default value of the extension key, which names the type that owns it.
            ASSERT_EQ(ERROR_SUCCESS, RegSetValueA(HKEY_CLASSES_ROOT, ".smp", REG_SZ, c.extensionOwner, 0));
        }
        app_->RegisterShellFileTypes(TRUE);
        char value[MAX_PATH] = "";
        LONG size = sizeof(value);
        ASSERT_EQ(ERROR_SUCCESS, RegQueryValueA(HKEY_CLASSES_ROOT, ".smp", value, &size));
        EXPECT_STREQ(c.ownerAfter, value);
        // The query replaces size with the length it read. After "Other.Document" that is 15, too
        // little for the longer command.
        size = sizeof(value);
        ASSERT_EQ(ERROR_SUCCESS,
                  RegQueryValueA(HKEY_CLASSES_ROOT, "ZvSample.Document\\shell\\open\\command", value, &size));
        // Only the end of the command is compared, as the directory of the program varies. The
        // quotes keep paths with spaces in one piece.
        EXPECT_NE(nullptr, strstr(value, "framework_tests.exe\" \"%1\"")) << value;
        size = sizeof(value);
        ASSERT_EQ(ERROR_SUCCESS, RegQueryValueA(HKEY_CLASSES_ROOT, "ZvSample.Document", value, &size));
        EXPECT_STREQ("Zv Sample Document", value);
    }
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".smp");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "ZvSample.Document");
}

TEST(CommandLineInfo, ArgumentsGiveTheShellCommand) {
    const struct {
        std::vector<const char*> args;
        int command;
        const char* file;
        bool splash;
    } cases[] = {
        {{}, CCommandLineInfo::FileNew, "", true},
        {{"c:\\work\\a.zvf"}, CCommandLineInfo::FileOpen, "c:\\work\\a.zvf", true},
        {{"-Embedding"}, CCommandLineInfo::FileNew, "", false},
        {{"/Automation", "x.zvf"}, CCommandLineInfo::FileOpen, "x.zvf", false},
        {{"-dde"}, CCommandLineInfo::FileDDE, "", true},
        {{"/p", "x.zvf"}, CCommandLineInfo::FilePrint, "x.zvf", true},
    };
    for (const auto& c : cases) {
        CCommandLineInfo info;
        for (size_t i = 0; i < c.args.size(); ++i) {
            const char* arg = c.args[i];
            // A leading '-' or '/' marks a flag, and ParseParam gets the text without that mark.
            const bool flag = arg[0] == '-' || arg[0] == '/';
            // The last argument is TRUE for the final parameter. For "/Automation x.zvf" the calls
            // are ("Automation", true, false) and ("x.zvf", false, true).
            info.ParseParam(flag ? arg + 1 : arg, flag, i + 1 == c.args.size());
        }
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(c.command, info.m_nShellCommand);
        EXPECT_EQ(CString(c.file), info.m_strFileName);
        if (!c.args.empty()) {
            EXPECT_EQ(c.splash, info.m_bShowSplash != FALSE);
        }
    }
}

TEST_F(Application, TheShellCommandOpensTheNamedFileANewDocumentOrNothing) {
    std::ofstream(PathOf("named.smp")) << "sample\n";
    const struct {
        int command;
        std::string file;
        BOOL result;
        int documents;
    } cases[] = {
        {CCommandLineInfo::FileNothing, "", TRUE, 0},
        {CCommandLineInfo::FileNew, "", TRUE, 1},
        {CCommandLineInfo::FileOpen, PathOf("named.smp"), TRUE, 1},
        {CCommandLineInfo::FileOpen, PathOf("missing.smp"), FALSE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        CCommandLineInfo info;
        // The table stores plain ints, so the value is cast to whatever enumeration the member
        // has.
        info.m_nShellCommand = static_cast<decltype(info.m_nShellCommand)>(c.command);
        info.m_strFileName = c.file.c_str();
        EXPECT_EQ(c.result, app_->ProcessShellCommand(info));
        EXPECT_EQ(c.documents, app_->GetOpenDocumentCount());
        // Closes what the pass opened, so the next case counts its documents from zero.
        app_->CloseAllDocuments(TRUE);
    }
}

TEST_F(Application, IdleTimeAsksForMoreOnceThenDropsTemporaryObjects) {
    // Created through the Windows API, so no permanent CWnd belongs to it and FromHandle has to
    // make a temporary one.
    HWND foreign = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    CWnd* temporary = CWnd::FromHandle(foreign);
    // The same object is returned for the handle as long as it has not been dropped.
    EXPECT_EQ(temporary, CWnd::FromHandle(foreign));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
    EXPECT_TRUE(app_->OnIdle(0));
    // The second idle call has nothing more to ask for. From here on the temporary pointer is not
    // used, as its object may be gone.
    EXPECT_FALSE(app_->OnIdle(1));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
    EXPECT_TRUE(IsWindow(foreign)) << "dropping a temporary object leaves its window";
    // A temporary CWnd does not own its window, so the test destroys it.
    DestroyWindow(foreign);
}
