// The choice of a Halvern project lists the universe's projects, selects the first and gives the
// chosen one after OK.
#include "CAssignEiffelProjectDialog.h"
#include "CNewProjectSettings.h"

#include "CompilerLibrary.h"
#include "ModalScript.h"
#include "ProjectOwnerDialogsIds.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
// Gives the running program's folder without the closing backslash, as the pattern "%s\\hv30.dll"
// supplies its own: C:\out\tests.exe gives C:\out.
std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof(path));
    const std::string program(path);
    return program.substr(0, program.find_last_of('\\'));
}

class AssignEiffelProject : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            LoadCompilerLibrary(nullptr, ProgramFolder().c_str(), "%s\\hv30.dll", CompilerLoadFailure::Fail));
    }
    // A null value removes the variable from the process, so a later test does not inherit a path
    // into this test's scratch folder.
    void TearDown() override { SetEnvironmentVariableA("HV30_UNIVERSE", nullptr); }
    void UseUniverse(const std::string& description) {
        const std::string path = scratch_.File("test.universe");
        // The temporary stream is closed at the end of this statement, so the description is
        // completely written before the variable points to it.
        std::ofstream(path, std::ios::binary) << description;
        SetEnvironmentVariableA("HV30_UNIVERSE", path.c_str());
    }
    zvtest::ScratchFolder scratch_;
};

// Reads the names from the list box window itself, in the order shown; it works only while the
// dialog's window exists.
std::vector<std::string> Listed(CDialog& dialog) {
    HWND list = GetDlgItem(dialog.GetSafeHwnd(), IDC_ASSIGN_PROJECTS);
    std::vector<std::string> names;
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char name[256] = "";
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
        names.push_back(name);
    }
    return names;
}
} // namespace

TEST_F(AssignEiffelProject, TheUniversesProjectsAreListedAndTheChosenOneComesBack) {
    UseUniverse("project shop\nproject billing\nproject stock\n");
    // The picks are positions in the sorted list, so 2 means stock. The last row picks stock as
    // well but cancels, and must give an empty name.
    const struct {
        int pick; // -1: the selection the dialog starts with
        int button;
        INT_PTR result;
        const char* chosen;
    } cases[] = {{-1, IDOK, IDOK, "billing"}, {2, IDOK, IDOK, "stock"}, {2, IDCANCEL, IDCANCEL, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        CAssignEiffelProjectDialog dialog;
        std::vector<std::string> names;
        bool boxShown = true;
        ModalScript script(dialog, [&] {
            names = Listed(dialog);
            boxShown = IsWindowVisible(GetDlgItem(dialog.GetSafeHwnd(), IDC_ASSIGN_ALL_OPEN)) != FALSE;
            // LB_SETCURSEL sends no selection notice to the dialog, so the second row passes only
            // if the choice is also found without one.
            if (c.pick >= 0)
                SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_ASSIGN_PROJECTS, LB_SETCURSEL, c.pick, 0);
            // The click reaches the dialog as a button command, so its own OK and Cancel handling
            // ends DoModal.
            SendMessageA(GetDlgItem(dialog.GetSafeHwnd(), c.button), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(c.result, dialog.DoModal());
        // The universe names shop first, yet the list is alphabetical; that is why the untouched
        // selection gives billing.
        EXPECT_EQ((std::vector<std::string>{"billing", "shop", "stock"}), names);
        EXPECT_FALSE(boxShown);
        EXPECT_EQ(c.chosen, std::string(dialog.m_strProject));
        EXPECT_EQ(0, dialog.m_bAllOpenProjects);
    }
}

// The missing file gives an empty list instead of an error, and the second half shows that the
// variable is read anew: after the failure, a valid universe is listed in the same process.
TEST_F(AssignEiffelProject, AUniverseThatCannotBeOpenedListsNothing) {
    SetEnvironmentVariableA("HV30_UNIVERSE", scratch_.File("missing.universe").c_str());
    EXPECT_TRUE(CNewProjectSettings::UniverseProjects().empty());
    UseUniverse("project shop\n");
    EXPECT_EQ(1u, CNewProjectSettings::UniverseProjects().size());
}
