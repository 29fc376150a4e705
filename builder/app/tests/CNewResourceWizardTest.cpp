// The new-resource wizard: a new Eiffel resource file goes into the folder of the Halvern project
// chosen, a Java one into the folder typed; empty answers are refused on their page; joining the
// current project ends the wizard; the kinds of program follow the compilers installed.
#include "BuilderAppFixture.h"

#include "CNewResourceWizard.h"
#include "CNewResourceWizardIds.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "FormFixture.h"
#include "ModalScript.h"
#include "NewResourceFixture.h"
#include "ResourceProjectManager.h"
#include "zvfileio/zvfileio.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives the wizard through the window messages of its own sheet and pages while DoModal is
// running. A script presses buttons, fills controls and copies what it sees into locals, and the
// checks follow once the wizard has closed. The outcome is read from the global project manager,
// the documents and the message boxes recorded. The tests also share the wizard's running number
// for proposed names, so a test reads it before running a wizard and expects names relative to it.
// The later tests go through a fixture's NewResource instead and compare the folder's files before
// and after.
class NewResourceWizardTest : public BuilderAppTest {
protected:
    using Script = std::function<void(CNewResourceWizard&)>;

    // Runs the wizard over the builder's manager; the script drives it once it is up.
    INT_PTR RunWizard(const Script& script) {
        // The wizard works on the global manager, which is why Current() and GetProjectCount()
        // show its result after DoModal returns.
        CNewResourceWizard wizard(*g_pResourceProjectManager, Frame());
        // The script has to be set up before DoModal, which does not return until the wizard
        // closes. For the same reason each script must end with a button that closes the sheet.
        ModalScript run(wizard, [&] { script(wizard); });
        return wizard.DoModal();
    }
    // The sheet's button, pressed and handled before this returns.
    static void Press(CNewResourceWizard& wizard, int button) {
        // SendMessage returns only after the sheet has handled the command, so the next line of a
        // script already finds the new page active. The button's handle goes along in lParam, as
        // it does with a real click.
        HWND sheet = wizard.GetSafeHwnd();
        ::SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet, button)));
    }
    // The id is looked up on the page active at the moment of the call. A script must therefore
    // turn to a page before it touches that page's controls.
    static HWND Control(CNewResourceWizard& wizard, int id) {
        return ::GetDlgItem(wizard.GetActivePage()->GetSafeHwnd(), id);
    }
    static std::string Text(CNewResourceWizard& wizard, int id) {
        // The buffer starts out empty, so a control that is not on the active page reads as no
        // text.
        char text[MAX_PATH] = "";
        ::GetWindowTextA(Control(wizard, id), text, sizeof text);
        return text;
    }
    // Replaces the whole text of the field, so whatever the wizard had proposed there is gone.
    static void SetText(CNewResourceWizard& wizard, int id, const std::string& text) {
        ::SetWindowTextA(Control(wizard, id), text.c_str());
    }
    // Checks id and clears the other buttons between first and last, so the two must be the ends
    // of one group with consecutive ids.
    static void Choose(CNewResourceWizard& wizard, int first, int last, int id) {
        ::CheckRadioButton(wizard.GetActivePage()->GetSafeHwnd(), first, last, id);
    }
    static bool Checked(CNewResourceWizard& wizard, int id) {
        return ::SendMessageA(Control(wizard, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // Only reads the counter: at 5 it gives "New resource 5" however often it is called. The text
    // before the number is 13 characters long, which is why the first test cuts the number out
    // with substr(13).
    static std::string NextName() {
        return "New resource " + std::to_string(CNewResourcePage1::s_nNextResourceNumber);
    }
    // Null while no project is current, so the tests assert on it before they look inside.
    CResourceProject* Current() const { return g_pResourceProjectManager->GetCurrentProject(); }
};

TEST_F(NewResourceWizardTest, AnEiffelFileIsRegisteredInTheFolderOfTheProjectShownChosen) {
    // Taken before the wizard runs, because running it moves the counter on.
    const std::string name = NextName();
    // The page controls are gone once DoModal returns, so everything to be compared later is
    // copied out by the script.
    std::string proposed;
    std::vector<std::string> listed;
    // LB_ERR is -1, so a selection that was never read cannot pass for the first entry, index 0.
    LRESULT shownChosen = LB_ERR;
    RunWizard([&](CNewResourceWizard& wizard) {
        proposed = Text(wizard, IDC_NEW_RESOURCE_FILE_NAME);
        // The kind has to be chosen before Next, since it decides which page follows: the list of
        // projects for Eiffel, the folder field for Java.
        Choose(wizard, IDC_NEW_RESOURCE_JAVA, IDC_NEW_RESOURCE_EIFFEL, IDC_NEW_RESOURCE_EIFFEL);
        Press(wizard, ID_WIZNEXT);
        HWND list = Control(wizard, IDC_NEW_RESOURCE_PROJECTS);
        for (int i = 0; i < static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0)); ++i) {
            char project[64] = "";
            ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(project));
            listed.push_back(project);
        }
        // Finish as the page opened: the only project is the chosen one.
        shownChosen = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
        Press(wizard, ID_WIZFINISH);
    });

    EXPECT_EQ(proposed, name);
    EXPECT_EQ(listed, std::vector<std::string>{"shop"});
    EXPECT_EQ(0, shownChosen);
    // The text after << is evaluated only when the check fails, and then there is a box, so
    // front() is never called on an empty list.
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(std::string(Current()->GetPath()), "C:\\shop\\" + name) << "the folder's own separator";
    EXPECT_EQ(Current()->GetProjectType(), 0xEFFE);
    // The project name stored in the file is that of the Eiffel project chosen, not the file's own
    // name.
    EXPECT_STREQ(zvf_get_project_name(Current()->GetBase()), "shop");
    ASSERT_NE(OnlyDocument(), nullptr);
    EXPECT_EQ(OnlyDocument()->GetProject(), Current());
    EXPECT_STREQ(static_cast<const char*>(OnlyDocument()->GetTitle()), ("C:\\shop\\" + name).c_str());
    // The next wizard proposes the next name, whatever became of this one.
    EXPECT_EQ(NextName(), "New resource " + std::to_string(std::stoi(name.substr(13)) + 1));
}

TEST_F(NewResourceWizardTest, AJavaFileIsMadeInTheFolderTypedAndWrittenOnlyWhenSaved) {
    // This only composes a path; the folder itself is not there while the wizard runs.
    const std::string folder = scratch_.File("new folder");
    RunWizard([&](CNewResourceWizard& wizard) {
        // Java is already checked when the wizard opens, so this script goes on without choosing a
        // kind.
        EXPECT_TRUE(Checked(wizard, IDC_NEW_RESOURCE_JAVA));
        SetText(wizard, IDC_NEW_RESOURCE_FILE_NAME, "orders");
        Press(wizard, ID_WIZNEXT);
        SetText(wizard, IDC_NEW_RESOURCE_DIRECTORY, folder);
        Press(wizard, ID_WIZFINISH);
    });

    ASSERT_NE(Current(), nullptr);
    const std::string path = folder + "\\orders";
    EXPECT_EQ(std::string(Current()->GetPath()), path);
    EXPECT_EQ(Current()->GetProjectType(), 0xCAFE);
    // A Java file has no project from a list, so the folder as typed serves as its project name.
    EXPECT_EQ(std::string(zvf_get_project_name(Current()->GetBase())), folder);
    ASSERT_NE(OnlyDocument(), nullptr);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);

    // CreateDirectoryA fails for a folder that exists, so this also shows that the wizard did not
    // create it.
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    Current()->SaveAs((path + ".zvf").c_str(), FALSE);
    // The file is opened again from disk, so the type checked is the one written and not the one
    // held in memory.
    zvbase* saved = zvf_open_base((path + ".zvf").c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(zvf_get_project_type(saved), 0xCAFE);
    zvf_close_base(saved);
}

// A folder as typed on the Java page, and the path of the file named "orders" in it; the file is
// written only when saved, so the folder need not exist.
struct TypedFolder {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* typed;
    // The path expected, spelled with the same kind of slash as the typed folder.
    const char* path;
};

// GoogleTest finds this by its name and argument type and prints the typed folder in failures
// instead of the bytes of the struct.
void PrintTo(const TypedFolder& folder, std::ostream* out) {
    *out << folder.typed;
}

class TypedFolderTest : public NewResourceWizardTest, public ::testing::WithParamInterface<TypedFolder> {};

TEST_P(TypedFolderTest, TheFileJoinsTheFolderWithTheFoldersOwnSeparator) {
    RunWizard([&](CNewResourceWizard& wizard) {
        SetText(wizard, IDC_NEW_RESOURCE_FILE_NAME, "orders");
        Press(wizard, ID_WIZNEXT);
        SetText(wizard, IDC_NEW_RESOURCE_DIRECTORY, GetParam().typed);
        Press(wizard, ID_WIZFINISH);
    });
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(std::string(Current()->GetPath()), GetParam().path);
}

// A folder with backslashes gets a backslash before the name, one with forward slashes a forward
// slash. A separator already at the end is not doubled, and a folder without any, such as "sales",
// is joined with a forward slash.
const TypedFolder kTypedFolders[] = {
    {"Backslashes", "C:\\shop\\sales", "C:\\shop\\sales\\orders"},
    {"ForwardSlashes", "C:/shop/sales", "C:/shop/sales/orders"},
    {"ATrailingBackslash", "C:\\shop\\sales\\", "C:\\shop\\sales\\orders"},
    {"NoSeparator", "sales", "sales/orders"},
};

// Names each instance after its row, as in
// Folders/TypedFolderTest.TheFileJoinsTheFolderWithTheFoldersOwnSeparator/Backslashes.
INSTANTIATE_TEST_SUITE_P(Folders, TypedFolderTest, ::testing::ValuesIn(kTypedFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewResourceWizardTest, AnEmptyAnswerIsRefusedOnItsPage) {
    // A universe without projects leaves the Eiffel page nothing to choose.
    const std::string noProjects = scratch_.File("empty.universe");
    // The temporary stream closes at the end of the statement, so the file exists and is no longer
    // held open when the wizard reads it.
    std::ofstream(noProjects, std::ios::binary) << "";
    struct Case {
        bool java;
        const char* fileName;
        const char* refusal;
        // Index 0 is the page of the name, 1 the list of Eiffel projects and 2 the Java folder.
        int page;             // where the wizard stays
        // Null passed to SetEnvironmentVariableA removes the variable, which is also how each
        // round cleans up after itself.
        const char* universe; // null for the installation's
    };
    const Case cases[] = {{true, "", "You need to specify resource file name", 0, nullptr},
                          {true, "orders", "You need to specify project directory", 2, nullptr},
                          {false, "orders", "You need to select project", 1, noProjects.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Forgets the boxes of the round before, so that the count below belongs to this case
        // alone.
        boxes_->Clear();
        ::SetEnvironmentVariableA("HV30_UNIVERSE", c.universe);
        // No page has index -1, so a script that never ran cannot look like a refusal on page 0.
        int stayed = -1;
        const INT_PTR result = RunWizard([&](CNewResourceWizard& wizard) {
            Choose(wizard, IDC_NEW_RESOURCE_JAVA, IDC_NEW_RESOURCE_EIFFEL,
                   c.java ? IDC_NEW_RESOURCE_JAVA : IDC_NEW_RESOURCE_EIFFEL);
            SetText(wizard, IDC_NEW_RESOURCE_FILE_NAME, c.fileName);
            Press(wizard, ID_WIZNEXT);
            // In the first case Next itself is refused and page 0 stays, so Finish is left out. In
            // the other two Next succeeds and the refusal comes from Finish on the second page
            // shown.
            if (wizard.GetActiveIndex() != 0)
                Press(wizard, ID_WIZFINISH);
            // Has to be read before Cancel, while the sheet still has an active page.
            stayed = wizard.GetActiveIndex();
            Press(wizard, IDCANCEL);
        });
        ::SetEnvironmentVariableA("HV30_UNIVERSE", nullptr);
        // IDCANCEL shows that the refused button left the wizard open until the script cancelled
        // it.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(stayed, c.page);
        EXPECT_EQ(BoxesSaying(c.refusal), 1);
        EXPECT_EQ(g_pResourceProjectManager->GetProjectCount(), 0);
    }
}

TEST_F(NewResourceWizardTest, JoiningTheCurrentProjectEndsTheWizardWithoutANewFile) {
    // The type and project name given here are the ones the wizard's settings must report at the
    // end.
    zvtest::ResourceFixture file(0xEFFE, "shop");
    file.AddForm("CUSTOMER", 1, "Customer");
    const std::string path = scratch_.File("shop.zvf");
    file.SaveAs(path);
    // Opening the file makes its project the current one, and with that the wizard opens with
    // joining already checked.
    ASSERT_NE(app_->OpenDocumentFile(path.c_str()), nullptr);
    // Starts as true, the opposite of what is expected, so the check fails if the script never
    // runs.
    bool kindsEnabled = true;
    // Built here and not through RunWizard, because the settings are read from the wizard after it
    // has closed.
    CNewResourceWizard wizard(*g_pResourceProjectManager, Frame());
    ModalScript run(wizard, [&] {
        EXPECT_TRUE(Checked(wizard, IDC_NEW_RESOURCE_ADD_TO_CURRENT));
        kindsEnabled = ::IsWindowEnabled(Control(wizard, IDC_NEW_RESOURCE_JAVA)) ||
                       ::IsWindowEnabled(Control(wizard, IDC_NEW_RESOURCE_EIFFEL));
        Press(wizard, ID_WIZNEXT);
    });
    // Next closes the wizard from the first page, so the result is the id of Next and not that of
    // Finish.
    EXPECT_EQ(wizard.DoModal(), ID_WIZNEXT);
    EXPECT_FALSE(kindsEnabled);
    EXPECT_EQ(g_pResourceProjectManager->GetProjectCount(), 1);
    EXPECT_EQ(std::string(wizard.GetSettings().GetProjectName()), "shop");
    EXPECT_EQ(wizard.GetSettings().GetProjectType(), 0xEFFE);
}

TEST_F(NewResourceWizardTest, OnlyTheKindsOfProgramOfInstalledCompilersCanBeChosen) {
    // The flags set before the wizard opens, and whether it should then open with Java checked.
    // Java is preferred when both are there.
    struct Case {
        BOOL java;
        BOOL halvern;
        bool javaChecked;
    };
    // The flags are globals that outlive this test, so their values are kept here and put back
    // after the loop.
    const BOOL java = g_bJavaInstalled, halvern = g_bHalvernInstalled;
    for (const Case& c : {Case{TRUE, TRUE, true}, Case{FALSE, TRUE, false}, Case{TRUE, FALSE, true}}) {
        // Prints the two flags side by side, so "01" is the round with only the Halvern compiler.
        SCOPED_TRACE(testing::Message() << c.java << c.halvern);
        // Both flags must be set before the wizard opens, because the script reads the buttons as
        // the first page came up.
        g_bJavaInstalled = c.java;
        g_bHalvernInstalled = c.halvern;
        bool javaEnabled = false, eiffelEnabled = false, javaChecked = false;
        RunWizard([&](CNewResourceWizard& wizard) {
            javaEnabled = ::IsWindowEnabled(Control(wizard, IDC_NEW_RESOURCE_JAVA));
            eiffelEnabled = ::IsWindowEnabled(Control(wizard, IDC_NEW_RESOURCE_EIFFEL));
            javaChecked = Checked(wizard, IDC_NEW_RESOURCE_JAVA);
            Press(wizard, IDCANCEL);
        });
        EXPECT_EQ(javaEnabled, c.java != FALSE);
        EXPECT_EQ(eiffelEnabled, c.halvern != FALSE);
        EXPECT_EQ(javaChecked, c.javaChecked);
    }
    g_bJavaInstalled = java;
    g_bHalvernInstalled = halvern;
}

} // namespace

namespace {

// Files that an earlier run of the builder may have left in the folder of a new file: one saved
// under the wizard's path as it stood, and the binary and text files that Save As proposes.
class WizardPathTest : public NewResourceTest,
                       public ::testing::WithParamInterface<NewResourceTest::Program> {
protected:
    // Spells a name the way the wizard does, but for a number given, so that names further on can
    // be foretold.
    std::string Proposal(int number) const { return "New resource " + std::to_string(number); }
};

// Once the folder is chosen the name field shows the first free name there, and Finish makes
// exactly that.
TEST_P(WizardPathTest, TheWizardsOwnNameSkipsEveryFileThatAnEarlierRunLeftInTheFolder) {
    // With 5 as the first number, the folder holds "New resource 5", "New resource 6.zvf" and "New
    // resource 7.zvt". The field must then show 8, and the counter stands at 9 afterwards.
    const int first = CNewResourcePage1::s_nNextResourceNumber;
    const std::string folder = scratch_.Path() + "\\left";
    zvtest::WriteBytes(scratch_.File("left\\" + Proposal(first)), {'Z', 'V'});
    WriteResourceFile("left\\" + Proposal(first + 1) + ".zvf", {{"CUSTOMER", 1, "Customer"}});
    WriteResourceFile("left\\" + Proposal(first + 2) + ".zvt", {{"ORDER", 1, "Order"}});
    // Kept for the comparison at the end: the files left there are neither changed nor removed,
    // and the new one is not yet written.
    const Files before = FolderFiles(folder);
    // An Eiffel file goes where its project lies, so for that kind a project is placed in the
    // folder; a Java folder is simply typed.
    if (GetParam() == Program::Eiffel)
        PutEiffelProjectIn(folder);

    CZVProjDoc* document = NewResource(GetParam(), folder);

    ASSERT_NE(document, nullptr);
    // On the first page no folder is known yet, so the proposal is still the plain next number,
    // although that name is taken in the folder.
    EXPECT_EQ(proposed_, Proposal(first));
    EXPECT_EQ(shownAtFinish_, Proposal(first + 3)) << "the field follows the folder chosen";
    EXPECT_EQ(std::string(document->GetProject()->GetPath()), folder + "\\" + shownAtFinish_);
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
    EXPECT_EQ(FolderFiles(folder), before);
    EXPECT_EQ(CNewResourcePage1::s_nNextResourceNumber, first + 4) << "the next wizard proposes a later name";
}

INSTANTIATE_TEST_SUITE_P(Programs, WizardPathTest, ::testing::ValuesIn(kPrograms), ProgramName);

} // namespace

namespace {

// The folder typed on the Java page, one after another: the name field shows the first free name of
// each, while a name the user typed stays as typed.
TEST_F(NewResourceWizardTest, TheNameFieldFollowsEveryFolderTypedButKeepsATypedName) {
    const int first = CNewResourcePage1::s_nNextResourceNumber;
    // Offsets 0 and 1 are taken in "two", one as .zvf and one as .zvt, so offset 2 is the first
    // free name there.
    const auto proposal = [first](int offset) { return "New resource " + std::to_string(first + offset); };
    WriteResourceFile("two\\" + proposal(0) + ".zvf", {{"CUSTOMER", 1, "Customer"}});
    WriteResourceFile("two\\" + proposal(1) + ".zvt", {{"CUSTOMER", 1, "Customer"}});
    // "two" comes twice with "empty" between, so the number has to go up, back down and up again.
    // It is found anew for each folder and not merely counted on.
    const struct {
        const char* folder;
        std::string shown;
    } folders[] = {{"two", proposal(2)}, {"empty", proposal(0)}, {"two", proposal(2)}};
    std::vector<std::string> shown;
    std::string typedAfter;
    RunWizard([&](CNewResourceWizard& wizard) {
        // Control() reaches only the active page, so the first page's handle is kept to read its
        // name field while the folder page is showing.
        HWND namePage = wizard.GetPage(0)->GetSafeHwnd();
        Choose(wizard, IDC_NEW_RESOURCE_ADD_TO_CURRENT, IDC_NEW_RESOURCE_NEW_PROJECT,
               IDC_NEW_RESOURCE_NEW_PROJECT);
        Choose(wizard, IDC_NEW_RESOURCE_JAVA, IDC_NEW_RESOURCE_EIFFEL, IDC_NEW_RESOURCE_JAVA);
        Press(wizard, ID_WIZNEXT);
        // No button is pressed between typing the folder and reading the name, so the change of
        // the folder text alone must update the field.
        for (const auto& f : folders) {
            SetText(wizard, IDC_NEW_RESOURCE_DIRECTORY, scratch_.Path() + "\\" + f.folder);
            char text[MAX_PATH] = "";
            ::GetDlgItemTextA(namePage, IDC_NEW_RESOURCE_FILE_NAME, text, sizeof text);
            shown.push_back(text);
        }
        // SetText writes to the active page, so the script goes back before it types a name.
        Press(wizard, ID_WIZBACK);
        SetText(wizard, IDC_NEW_RESOURCE_FILE_NAME, "orders");
        Press(wizard, ID_WIZNEXT);
        // For this folder the wizard showed a proposal of its own in the loop above, so "orders"
        // still standing there means the typed name was kept.
        SetText(wizard, IDC_NEW_RESOURCE_DIRECTORY, scratch_.Path() + "\\empty");
        char text[MAX_PATH] = "";
        ::GetDlgItemTextA(namePage, IDC_NEW_RESOURCE_FILE_NAME, text, sizeof text);
        typedAfter = text;
        Press(wizard, IDCANCEL);
    });
    // Stops here if a folder was left out, as the loop below would then compare too few rows.
    ASSERT_EQ(shown.size(), std::size(folders));
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(folders[i].folder);
        EXPECT_EQ(shown[i], folders[i].shown);
    }
    EXPECT_EQ(typedAfter, "orders");
}

// A name the user typed is the user's: the wizard does not change it, but it makes no file where one
// lies already, with or without a resource file's extension.
TEST_F(NewResourceTest, ANameTypedForAFileOfTheFolderIsRefusedAndNothingIsMade) {
    // The refusal names the typed name with the extension tried, not the file as spelled on disk:
    // ORDERS.ZVT is reported as orders.zvt. A name typed with its extension does not get a second
    // one.
    const struct {
        const char* typed;
        const char* existing;
        const char* named; // in the refusal
    } cases[] = {{"orders", "orders", "orders"},
                 {"orders", "orders.zvf", "orders.zvf"},
                 {"orders", "ORDERS.ZVT", "orders.zvt"},
                 {"orders.zvf", "orders.zvf", "orders.zvf"}};
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        // Each row has a folder of its own, typed1 to typed4, so a file of one row cannot cause
        // the refusal of the next.
        const std::string name = "typed" + std::to_string(++row);
        const std::string folder = scratch_.Path() + "\\" + name;
        WriteResourceFile(name + "\\" + c.existing, {{"CUSTOMER", 1, "Customer"}});
        const Files before = FolderFiles(folder);
        boxes_->Clear();

        EXPECT_EQ(NewResource(Program::Java, folder, c.typed), nullptr);

        // Asserted and not just expected, because the next check reads the first box.
        ASSERT_EQ(boxes_->Boxes().size(), 1u);
        EXPECT_NE(boxes_->Boxes()[0].text.find("\"" + folder + "\\" + c.named + "\""), std::string::npos)
            << boxes_->Boxes()[0].text;
        EXPECT_EQ(g_pResourceProjectManager->GetProjectCount(), 0);
        EXPECT_EQ(FolderFiles(folder), before);
    }
}

// Two new files of one name in one folder would be one file once saved.
TEST_F(NewResourceTest, ANameTypedForANewFileNotYetSavedIsRefusedToo) {
    // Nothing is written to this folder, so the second refusal can only come from the file already
    // open.
    const std::string folder = scratch_.File("unsaved");
    CZVProjDoc* first = NewResource(Program::Java, folder, "orders");
    ASSERT_NE(first, nullptr);
    boxes_->Clear();

    EXPECT_EQ(NewResource(Program::Java, folder, "orders"), nullptr);

    ASSERT_EQ(boxes_->Boxes().size(), 1u);
    EXPECT_NE(boxes_->Boxes()[0].text.find("\"" + folder + "\\orders\""), std::string::npos)
        << boxes_->Boxes()[0].text;
    // The first document is still the only one and its project still current, so the refused
    // attempt left nothing behind.
    EXPECT_EQ(Frame()->Documents(), std::vector<CZVProjDoc*>{first});
    EXPECT_EQ(g_pResourceProjectManager->GetCurrentProject(), first->GetProject());
}

} // namespace
