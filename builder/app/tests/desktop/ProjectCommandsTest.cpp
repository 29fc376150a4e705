// The resource document's file-level commands: Save As that is cancelled keeps the document as it
// was and a type chosen in its dialog gives the name that type's extension, Set Root Class names
// the class a Java project runs, Run starts an Eiffel project's program with its arguments,
// printing offers the system's print dialog, and recompiling the class view's class compiles the
// Eiffel project and opens the file again.
#include "BuilderAppFixture.h"

#include "CResourceProject.h"
#include "CSelRootDlgIds.h"
#include "CZVProjDoc.h"
#include "CompileDialogWatch.h"
#include "FormFixture.h"
#include "WindowScript.h"
#include "IBAppResource.h"
#include "zvfileio/zvfileio.h"

#include "BuilderInstallation.h"

#include <dlgs.h>

#include <algorithm>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

void Press(HWND dialog, int button) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

class ProjectCommandsTest : public BuilderAppTest {
protected:
    CZVProjDoc* OpenShopFile() {
        zvtest::ResourceFixture file(0xEFFE, "shop");
        file.AddForm("CUSTOMER", 1, "Customer");
        path_ = scratch_.File("shop.zvf");
        file.SaveAs(path_);
        return static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path_.c_str()));
    }

    std::string path_;
};

TEST_F(ProjectCommandsTest, ACancelledSaveAsKeepsTheDocumentModifiedAndItsPath) {
    CZVProjDoc* document = OpenShopFile();
    ASSERT_NE(nullptr, document);
    document->SetModifiedFlag(TRUE);
    WindowScript cancel("Save ZV Resource file As", [](HWND dialog) { Press(dialog, IDCANCEL); });

    document->OnFileSaveAs();

    EXPECT_TRUE(cancel.Ran());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(CString(path_.c_str()), document->GetProject()->GetPath());
}

// The proposed name is the file's own; choosing the text type in the list drops its binary
// extension, so the file is written as text under the text extension.
TEST_F(ProjectCommandsTest, ChoosingTheTextTypeSavesTheProposedNameAsATextFile) {
    CZVProjDoc* document = OpenShopFile();
    ASSERT_NE(nullptr, document);
    std::string shownName;
    WindowScript save("Save ZV Resource file As", [&shownName](HWND dialog) {
        HWND types = ::GetDlgItem(dialog, cmb1);
        ::SetFocus(types);
        ::SendMessageA(types, WM_KEYDOWN, VK_DOWN, 1);
        ::SendMessageA(types, WM_KEYUP, VK_DOWN, 0xC0000001);
        char name[MAX_PATH] = "";
        ::GetDlgItemTextA(dialog, ::GetDlgItem(dialog, cmb13) ? cmb13 : edt1, name, sizeof name);
        shownName = name;
        Press(dialog, IDOK);
    });

    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS_RESOURCE);

    ASSERT_TRUE(save.Ran());
    EXPECT_EQ("shop", shownName);
    const std::string text = scratch_.File("shop.zvt");
    EXPECT_EQ(CString(text.c_str()), document->GetProject()->GetPath());
    zvbase* saved = zvf_open_base(text.c_str());
    ASSERT_NE(nullptr, saved) << "written under the text extension";
    EXPECT_TRUE(zvf_is_text_base(saved));
    zvf_close_base(saved);
}

TEST_F(ProjectCommandsTest, RunStartsTheCommandLineThatTheCompilerGivesWithItsArguments) {
    const std::string ran = scratch_.File("ran.txt");
    const std::string universe = scratch_.File("run.universe");
    std::ofstream(universe, std::ios::binary) << "project shop\nfolder " << scratch_.Path()
                                              << "\nexecutable C:\\windows\\system32\\cmd.exe /c echo ran>\""
                                              << ran << "\"\ncluster root " << scratch_.Path() << "\n";
    ASSERT_NE(nullptr, OpenShopFile());
    ::SetEnvironmentVariableA("HV30_UNIVERSE", universe.c_str());
    boxes_->Clear();

    Frame()->SendMessage(WM_COMMAND, ID_RUN);

    bool started = false;
    for (int i = 0; i < 100 && !started; ++i) {
        Pump();
        ::Sleep(100);
        started = ::GetFileAttributesA(ran.c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    ::SetEnvironmentVariableA("HV30_UNIVERSE", nullptr);
    EXPECT_TRUE(started) << "the program ran with its arguments";
    for (const zvtest::RecordedBox& box : boxes_->Boxes())
        EXPECT_NE("Cannot start", box.caption) << box.text;
}

// Ctrl+R on a Java project starts the java of the kit whose compiler Recompile runs (ZV_JAVAC),
// never a JAVA.EXE that lies in the program's folder, which is also the current one; without a
// kit nothing is started and the box says so.
TEST_F(ProjectCommandsTest, RunOfAJavaProjectStartsTheKitsJavaAndNoJavaOfTheProgramsFolder) {
    const std::string recorder = zvtest::BuilderInstallation::ProgramFolder() + "\\start_recorder.exe";
    const std::string kit = scratch_.File("kit");
    const std::string program = scratch_.File("program");
    for (const std::string& folder : {kit, kit + "\\bin", program})
        ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    for (const std::string& copy :
         {kit + "\\bin\\javac.exe", kit + "\\bin\\java.exe", program + "\\JAVA.EXE"})
        ASSERT_TRUE(::CopyFileA(recorder.c_str(), copy.c_str(), FALSE)) << copy;
    const std::string record = scratch_.File("starts.txt");
    ::SetEnvironmentVariableA("ZV_START_RECORD", record.c_str());
    zvtest::ResourceFixture file(0xCAFE, program.c_str());
    const std::string path = program + "\\shop.zvf";
    file.SaveAs(path);
    auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
    ASSERT_NE(nullptr, document);
    document->GetProject()->SetRootClassName("shop.Main");
    ::SetCurrentDirectoryA(program.c_str());

    const struct {
        std::string compiler;
        bool started;
    } cases[] = {{kit + "\\bin\\javac.exe", true}, {"none", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compiler);
        ::DeleteFileA(record.c_str());
        ::SetEnvironmentVariableA("ZV_JAVAC", c.compiler.c_str());
        boxes_->Clear();

        ASSERT_TRUE(PressKey(Frame()->GetSafeHwnd(), 'R', {VK_CONTROL}));

        for (int i = 0;
             i < 50 && c.started && ::GetFileAttributesA(record.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) {
            Pump();
            ::Sleep(100);
        }
        ::Sleep(500); // a second program, had one started, has written by now
        std::ifstream in(record);
        std::vector<std::string> starts;
        for (std::string line; std::getline(in, line);)
            starts.push_back(line);
        ASSERT_EQ(c.started ? 1u : 0u, starts.size()) << (starts.empty() ? "" : starts.front());
        if (c.started) {
            std::string started = starts.front().substr(0, starts.front().find('|'));
            std::transform(started.begin(), started.end(), started.begin(), ::tolower);
            EXPECT_NE(std::string::npos, started.find("\\kit\\bin\\java.exe")) << starts.front();
            EXPECT_NE(std::string::npos, starts.front().find("shop.Main"));
        }
        const auto& boxes = boxes_->Boxes();
        EXPECT_EQ(c.started ? 0 : 1,
                  std::count_if(boxes.begin(), boxes.end(), [](const zvtest::RecordedBox& box) {
                      return box.caption == "Cannot start JAVA (Please check path)";
                  }));
    }
    ::SetEnvironmentVariableA("ZV_JAVAC", nullptr);
    ::SetEnvironmentVariableA("ZV_START_RECORD", nullptr);
    ::SetCurrentDirectoryA(scratch_.Path().c_str());
}

// Printing the forms list goes to the system's print dialog; on a machine without a printer the
// system says so and nothing else happens.
TEST_F(ProjectCommandsTest, PrintOffersThePrintDialogOrTellsThatThereIsNoPrinter) {
    ASSERT_NE(nullptr, OpenShopFile());
    PRINTDLGA probe{};
    probe.lStructSize = sizeof probe;
    probe.Flags = PD_RETURNDEFAULT;
    const bool hasPrinter = ::PrintDlgA(&probe) != FALSE;
    ::GlobalFree(probe.hDevMode);
    ::GlobalFree(probe.hDevNames);
    // Printing at once would print a page on a machine with a printer.
    std::vector<UINT> commands{ID_FILE_PRINT};
    if (!hasPrinter)
        commands.push_back(ID_FILE_PRINT_DIRECT);
    for (UINT command : commands) {
        SCOPED_TRACE(command);
        boxes_->Clear();
        bool dialog = false;
        WindowScript cancel("Print", [&dialog](HWND window) {
            dialog = ::GetDlgItem(window, IDOK) && ::GetDlgItem(window, cmb4);
            Press(window, IDCANCEL);
        });

        Frame()->SendMessage(WM_COMMAND, command);

        if (hasPrinter) {
            EXPECT_TRUE(dialog) << "the print dialog came up";
        } else {
            ASSERT_EQ(1u, boxes_->Boxes().size());
            EXPECT_NE(std::string::npos, boxes_->Boxes()[0].text.find("install a printer"));
        }
    }
    EXPECT_NE(nullptr, OnlyDocument());
}

TEST_F(ProjectCommandsTest, SetRootClassStoresTheNameOnOkOnly) {
    CZVProjDoc* document = OpenShopFile();
    ASSERT_NE(nullptr, document);
    {
        WindowScript name("Please enter root full class name", [](HWND dialog) {
            ::SetDlgItemTextA(dialog, IDC_ROOT_CLASS, "shop/Main");
            Press(dialog, IDOK);
        });
        EXPECT_TRUE(document->SetRootClass());
        EXPECT_TRUE(name.Ran());
    }
    EXPECT_EQ(CString("shop/Main"), document->GetProject()->GetRootClassName());
    {
        WindowScript cancel("Please enter root full class name", [](HWND dialog) {
            char shown[64] = "";
            ::GetDlgItemTextA(dialog, IDC_ROOT_CLASS, shown, sizeof shown);
            EXPECT_STREQ("shop/Main", shown) << "the dialog starts with the name";
            ::SetDlgItemTextA(dialog, IDC_ROOT_CLASS, "other/Main");
            Press(dialog, IDCANCEL);
        });
        EXPECT_FALSE(document->SetRootClass());
        EXPECT_TRUE(cancel.Ran());
    }
    EXPECT_EQ(CString("shop/Main"), document->GetProject()->GetRootClassName());
}

TEST_F(ProjectCommandsTest, RecompilingTheSelectedClassCompilesTheProjectAndOpensTheFileAgain) {
    CZVProjDoc* document = OpenShopFile();
    ASSERT_NE(nullptr, document);
    ASSERT_TRUE(SelectClass("CUSTOMER"));
    CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });

    document->RecompileSelectedClass();

    EXPECT_TRUE(watch.SawFinishedDialog());
    EXPECT_FALSE(watch.TimedOut());
    CZVProjDoc* reopened = OnlyDocument();
    ASSERT_NE(nullptr, reopened);
    EXPECT_EQ(CString(path_.c_str()), reopened->GetProject()->GetPath());
    EXPECT_TRUE(reopened->GetProject()->IsOpen());
}

} // namespace
